/*
 * Plays one inner action a fixed number of times, along two paths. step() feeds it frame time and
 * hands what a finished run left over to the next, while update() moves to a normalised position
 * and completes the runs lying before it. Both share count_, the runs completed, and
 * innerRunning_, which tells whether the inner action has been started and still needs a stop().
 */
#include "engine/actions/Repeat.h"

#include <cmath>

#include "engine/core/Create.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return engine::create<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (action == nullptr) {
        return false;
    }
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    count_ = 0;
    innerRunning_ = false;
}

void Repeat::step(float dt) {
    if (done_) {
        return;
    }
    elapsed_ += dt;
    // The inner action may cause this one to be released, so a reference is held while the loop
    // still reads members.
    RefPtr<Repeat> keepAlive(this);
    double remaining = dt;
    while (count_ < times_) {
        if (!innerRunning_) {
            innerRunning_ = true;
            inner_->startWithTarget(target_);
        }
        inner_->step(static_cast<float>(remaining));
        if (target_ == nullptr) {
            return;
        }
        if (!inner_->isDone()) {
            return;
        }
        remaining = inner_->leftover();
        innerRunning_ = false;
        inner_->stop();
        ++count_;
    }
    done_ = true;
    leftover_ = remaining;
}

void Repeat::update(float t) {
    if (target_ == nullptr || times_ == 0) {
        return;
    }
    // With 4 times and t 0.6, pos is 2.4: two runs are completed and the third is updated to 0.4.
    double pos = static_cast<double>(t) * times_;
    unsigned wanted = t >= 1.0f ? times_ : static_cast<unsigned>(std::floor(pos));
    while (count_ < wanted && target_ != nullptr) {
        if (!innerRunning_) {
            innerRunning_ = true;
            inner_->startWithTarget(target_);
        }
        inner_->update(1.0f);
        innerRunning_ = false;
        inner_->stop();
        ++count_;
    }
    if (count_ < times_ && target_ != nullptr) {
        if (!innerRunning_) {
            innerRunning_ = true;
            inner_->startWithTarget(target_);
        }
        inner_->update(static_cast<float>(pos - count_));
    }
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

}  // namespace engine
