/*
 * Tells where scene nodes lie in world space and whether they are on screen, and searches the
 * running scene for a node. It keeps no state and asks the Director for the running scene whenever
 * it needs it.
 */
#include "SceneLook.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

engine::Node* search(engine::Node* node, const std::function<bool(const engine::Node&)>& match) {
    if (node == nullptr) {
        return nullptr;
    }
    if (match(*node)) {
        return node;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = search(child, match)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

bool SceneLook::isShown(const engine::Node* node) {
    if (node == nullptr) {
        return false;
    }
    const engine::Node* top = node;
    // A detached node ends at some other root and counts as not shown, even if every visible flag
    // is set.
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
        top = n;
    }
    return top == engine::Director::instance().getRunningScene();
}

engine::Rect SceneLook::worldBox(const engine::Node* node) {
    engine::Size s = node->getContentSize();
    return node->nodeToWorldTransform().apply(engine::Rect(0, 0, s.width, s.height));
}

engine::Point SceneLook::centre(const engine::Node* node) {
    engine::Rect box = worldBox(node);
    return engine::Point(box.getMidX(), box.getMidY());
}

// The position is given in the parent's space, so a node without a parent returns it unchanged.
engine::Point SceneLook::anchor(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent != nullptr ? parent->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

// Hidden nodes are offered too, so the predicate has to test visibility itself where it matters.
engine::Node* SceneLook::find(const std::function<bool(const engine::Node&)>& match) {
    return search(engine::Director::instance().getRunningScene(), match);
}
