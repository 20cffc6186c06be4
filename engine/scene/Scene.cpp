/*
 * Sizes a screen's root node from the director's window size at creation and again whenever the
 * visible size changes.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Create.h"
#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    return engine::create<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::instance().getWinSize());
    return Node::init();
}

void Scene::onVisibleSizeChanged(Size before, Size now) {
    // Set before the base call, so children laying themselves out there find the new size.
    setContentSize(now);
    Node::onVisibleSizeChanged(before, now);
}

}  // namespace engine
