/*
 * Restarts an inner action whenever it is done, carrying its unused time into the next run within
 * the same frame. The work goes through step(); update() is empty and isDone() stays false.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/core/Create.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return engine::create<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (action == nullptr) {
        return false;
    }
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (target_ == nullptr) {
        return;
    }
    RefPtr<RepeatForever> keepAlive(this);
    inner_->step(dt);
    while (target_ != nullptr && inner_->isDone()) {
        // With an inner action of 0.1 s and a step of 0.25 s, two runs end here and the third has
        // 0.05 s behind it.
        double remaining = inner_->leftover();
        inner_->stop();
        inner_->startWithTarget(target_);
        if (inner_->getDuration() <= kTimeTolerance) {
            return;  // once per frame, or it would never end
        }
        inner_->step(static_cast<float>(remaining));
    }
}

void RepeatForever::stop() {
    if (target_ != nullptr) {
        inner_->stop();
    }
    Action::stop();
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

}  // namespace engine
