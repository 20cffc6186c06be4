/*
 * Implements the scene tree: transforms, ordered children, lifecycle, drawing, and the hand-over
 * of actions and schedules to the Director's managers. Setters only mark work as due; the local
 * matrix and the child order are rebuilt when next read. A parent holds one reference on each
 * child, while parent_ is a plain back pointer. running_ ties the parts together: it decides
 * whether an added child enters at once and whether new actions and schedules start paused until
 * onEnter resumes them.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <typeinfo>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Scheduler.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// Shared by all nodes and only ever counted up, so among children of equal z the one added or
// re-ordered last sorts last and is drawn on top.
unsigned long g_orderOfArrival = 0;

ActionManager& actions() {
    return Director::instance().getActionManager();
}
Scheduler& scheduler() {
    return Director::instance().getScheduler();
}
}  // namespace

Node::Node() = default;

// The managers know this node by its pointer, so its entries go before the memory does. A child
// may live on through someone else's reference, hence parent_ is cleared before the release. No
// onExit is sent from here.
Node::~Node() {
    actions().removeAllActionsFromTarget(this);
    scheduler().unscheduleAllForTarget(this);
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

Node* Node::create() {
    return engine::create<Node>();
}

bool Node::init() {
    return true;
}

// ---- transform

void Node::setPosition(Point position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Point anchor) {
    anchor_ = anchor;
    // The anchor in points depends on both size and anchor, so both setters recompute it: 200x100
    // with anchor (0.5, 0.5) gives (100, 50).
    anchorInPoints_ = Point(contentSize_.width * anchor.x, contentSize_.height * anchor.y);
    markTransformDirty();
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    anchorInPoints_ = Point(size.width * anchor_.x, size.height * anchor_.y);
    markTransformDirty();
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    markTransformDirty();
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
    markTransformDirty();
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

void Node::setZOrder(int z) {
    zOrder_ = z;
    if (parent_ != nullptr) {
        // A new arrival number puts the node above its siblings of the same z, even when z itself
        // did not change.
        orderOfArrival_ = ++g_orderOfArrival;
        parent_->childrenDirty_ = true;
    }
}

// The step added last acts on a point first: shift by the anchor, scale, rotate, then move to the
// position. With size 200x100, a centred anchor, scale 2 and position (300, 400), the corner (0,
// 0) goes to (-100, -50), then (-200, -100), then (100, 300). The result is cached until a setter
// marks it dirty.
AffineTransform Node::nodeToParentTransform() const {
    if (!transformDirty_) {
        return transform_;
    }
    // Adding the anchor here cancels the final shift, so an unscaled, unrotated node has its
    // bottom-left corner at position_, while scale and rotation still pivot on the anchor.
    Point pos = ignoreAnchor_ ? position_ + anchorInPoints_ : position_;
    AffineTransform t = AffineTransform::identity().translate(pos.x, pos.y);
    if (rotation_ != 0) {
        t = t.rotate(rotation_ * std::numbers::pi_v<float> / 180.0f);
    }
    if (scaleX_ != 1 || scaleY_ != 1) {
        t = t.scale(scaleX_, scaleY_);
    }
    t = t.translate(-anchorInPoints_.x, -anchorInPoints_.y);
    transform_ = t;
    transformDirty_ = false;
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Goes outwards from the node to the root. Only the local matrices are cached, so the cost
    // grows with depth.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        t = t.concat(p->nodeToParentTransform());
    }
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().invert();
}

Point Node::convertToNodeSpace(Point world) const {
    return worldToNodeTransform().apply(world);
}

Point Node::convertToWorldSpace(Point local) const {
    return nodeToWorldTransform().apply(local);
}

// The result is in the parent's coordinates; children reaching outside the content size are not
// counted.
Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// ---- tree

void Node::addChild(Node* child) {
    addChild(child, child != nullptr ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child != nullptr) {
        child->tag_ = tag;
    }
    addChild(child, z);
}

void Node::addChild(Node* child, int z) {
    if (child == nullptr || child == this) {
        return;
    }
    // A node has one parent at a time. To move it, remove it first while holding a reference,
    // because detachChild releases the parent's.
    if (child->parent_ != nullptr) {
        Log::warn(Log::defaultTag(), "addChild: %s already has a parent",
                  child->typeName().c_str());
        return;
    }
    insertChild(child, z);
    // The child is already linked here, so its onEnter can use its parent. Under a parent that is
    // not running it enters later, with the parent.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    // Balanced by the release in detachChild or in the destructor.
    child->retain();
    child->parent_ = this;
    child->zOrder_ = z;
    child->orderOfArrival_ = ++g_orderOfArrival;
    children_.push_back(child);
    childrenDirty_ = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr) {
        return;
    }
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
    }
}

// The child leaves in a fixed order: exit call-backs, cleanup, unlinking, release. parent_ stays
// valid during the call-backs. The index only saves a search and is checked again before use.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The list may have changed during onExit; find the child again.
    if (index >= children_.size() || children_[index] != child) {
        auto it = std::find(children_.begin(), children_.end(), child);
        // A call-back has already removed the child, and that removal gave back the parent's
        // reference; a second release would be one too many.
        if (it == children_.end()) {
            return;
        }
        index = static_cast<size_t>(it - children_.begin());
    }
    children_.erase(children_.begin() + static_cast<long>(index));
    child->parent_ = nullptr;
    // Comes last because it may destroy the child.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_ != nullptr) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeAllChildren(bool cleanup) {
    // Tests the list afresh on each pass, since exit call-backs can change it. Taking the last
    // child means nothing has to be shifted.
    while (!children_.empty()) {
        detachChild(children_.back(), children_.size() - 1, cleanup);
    }
}

// When several children share a tag, the one earliest in drawing order is returned.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

void Node::sortChildren() const {
    if (!childrenDirty_) {
        return;
    }
    // Lower z first, then earlier arrival: (z 0, arrival 5), (-1, 9), (0, 2) becomes (-1, 9), (0,
    // 2), (0, 5).
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->zOrder_ != b->zOrder_) {
            return a->zOrder_ < b->zOrder_;
        }
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenDirty_ = false;
}

// Returns the live list, which adding, removing or re-sorting children changes under the caller.
// Loops that run call-backs therefore walk a copy.
const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return children_;
}

// ---- lifecycle

void Node::onEnter() {
    // Set before the children enter, so a node added by one of their call-backs enters at once
    // through addChild.
    running_ = true;
    // Copy: a child's onEnter may add or remove siblings.
    std::vector<RefPtr<Node>> kids(getChildren().begin(), getChildren().end());
    for (auto& child : kids) {
        // Skips a child that an earlier sibling removed, and one already entered by addChild
        // during this loop, which would otherwise enter twice.
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> kids(getChildren().begin(), getChildren().end());
    for (auto& child : kids) {
        if (child->parent_ == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<RefPtr<Node>> kids(getChildren().begin(), getChildren().end());
    for (auto& child : kids) {
        if (child->parent_ == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit() {
    // Paused, not removed: a node taken out without cleanup carries on when it enters again.
    pauseSchedulerAndActions();
    running_ = false;
    std::vector<RefPtr<Node>> kids(getChildren().begin(), getChildren().end());
    for (auto& child : kids) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

void Node::onVisibleSizeChanged(Size before, Size now) {
    std::vector<RefPtr<Node>> kids(getChildren().begin(), getChildren().end());
    for (auto& child : kids) {
        if (child->parent_ == this) {
            child->onVisibleSizeChanged(before, now);
        }
    }
}

// Unlike onExit this is final for the whole subtree: actions and schedules are dropped and a later
// onEnter does not bring them back.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids) {
        child->cleanup();
    }
}

// ---- drawing

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) {
        return;
    }
    AffineTransform world = nodeToParentTransform().concat(parentToWorld);
    // This refers to the live list, so visit and draw must not change this node's children.
    const std::vector<Node*>& kids = getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->zOrder_ < 0; ++i) {
        kids[i]->visit(renderer, world);
    }
    draw(renderer, world);
    for (; i < kids.size(); ++i) {
        kids[i]->visit(renderer, world);
    }
}

void Node::draw(Renderer&, const AffineTransform&) {}

// ---- actions

Action* Node::runAction(Action* action) {
    if (action != nullptr) {
        // An action given to a node that is not running, for example in init, waits paused until
        // onEnter.
        actions().addAction(action, this, !running_);
    }
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // Null, or an action started on another node, is ignored.
    if (action != nullptr && action->getOriginalTarget() == this) {
        actions().removeAction(action);
    }
}

void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, this);
}

unsigned Node::numberOfRunningActions() const {
    return actions().numberOfRunningActionsInTarget(this);
}

// ---- scheduling

void Node::schedule(std::function<void(float)> fn, const std::string& key, float interval) {
    // Starts paused under the same rule as runAction. The node and the key together name the entry
    // for unschedule and isScheduled.
    scheduler().schedule(this, std::move(fn), key, interval, !running_);
}

void Node::scheduleOnce(std::function<void(float)> fn, const std::string& key, float delay) {
    scheduler().scheduleOnce(this, std::move(fn), key, delay, !running_);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(this, key);
}

void Node::unscheduleAll() {
    scheduler().unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(this, key);
}

void Node::pauseSchedulerAndActions() {
    actions().pauseTarget(this);
    scheduler().pauseTarget(this);
}

// onEnter calls this too, so a pause made by hand does not outlast the node's next entry.
void Node::resumeSchedulerAndActions() {
    actions().resumeTarget(this);
    scheduler().resumeTarget(this);
}

// ---- dump support

std::string Node::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates with malloc, so the text is freed with std::free. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop the namespaces of the class itself, not those of template arguments.
    size_t args = name.find('<');
    // Searching backwards from the first '<' turns engine::Box<engine::Node> into
    // Box<engine::Node>; searching from the end would leave Node>.
    size_t colon = name.rfind("::", args == std::string::npos ? std::string::npos : args);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
