/*
 * Keeps a layer's registration with the touch dispatcher in step with its running state and its
 * touch settings. Setters store their value first and leave the dispatcher alone until the layer
 * has entered, so a layer can be configured at any time; onEnter then registers it with what was
 * stored, and onExit undoes that. The touch call-backs here are empty defaults for subclasses to
 * override.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Create.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
TouchDispatcher& dispatcher() {
    return Director::instance().getTouchDispatcher();
}
}  // namespace

Layer* Layer::create() {
    return engine::create<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::instance().getWinSize());
    return Node::init();
}

void Layer::onVisibleSizeChanged(Size before, Size now) {
    // Exact match on purpose: in a 480x800 window a 480x800 layer follows the change, while one
    // set to 200x100 keeps its size.
    if (getContentSize() == before) {
        setContentSize(now);
    }
    Node::onVisibleSizeChanged(before, now);
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) {
        return;
    }
    touchEnabled_ = enabled;
    // Outside a running scene only the flag changes; onEnter reads it later.
    if (!isRunning()) {
        return;
    }
    if (enabled) {
        registerWithTouchDispatcher();
        registered_ = true;
    } else {
        dispatcher().removeHandler(this);
        registered_ = false;
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ != mode) {
        touchMode_ = mode;
        reregister();
    }
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ != priority) {
        touchPriority_ = priority;
        if (registered_) {
            dispatcher().setPriority(this, priority);
        }
    }
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ != swallows) {
        swallowsTouches_ = swallows;
        reregister();
    }
}

// Mode and swallowing are handed over only at registration, so changing them means removing the
// handler and adding it again. Priority has its own call and skips this.
void Layer::reregister() {
    if (registered_) {
        dispatcher().removeHandler(this);
        registerWithTouchDispatcher();
    }
}

void Layer::registerWithTouchDispatcher() {
    if (touchMode_ == TouchMode::OneByOne) {
        dispatcher().addTargetedHandler(this, touchPriority_, swallowsTouches_);
    } else {
        dispatcher().addStandardHandler(this, touchPriority_);
    }
}

bool Layer::onTouchBegan(Touch*) {
    return false;
}
void Layer::onTouchMoved(Touch*) {}
void Layer::onTouchEnded(Touch*) {}
void Layer::onTouchCancelled(Touch*) {}
void Layer::onTouchesBegan(const std::vector<Touch*>&) {}
void Layer::onTouchesMoved(const std::vector<Touch*>&) {}
void Layer::onTouchesEnded(const std::vector<Touch*>&) {}
void Layer::onTouchesCancelled(const std::vector<Touch*>&) {}

void Layer::onEnter() {
    // Runs before Node::onEnter enters the children, so a parent layer's handler is added before
    // those of its child layers.
    if (touchEnabled_) {
        registerWithTouchDispatcher();
        registered_ = true;
    }
    Node::onEnter();
}

void Layer::onExit() {
    if (registered_) {
        dispatcher().removeHandler(this);
        registered_ = false;
    }
    Node::onExit();
}

}  // namespace engine
