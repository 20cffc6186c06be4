/*
 * Starts a group of actions together and drives them in parallel, with the longest duration as its
 * own. step() gives each unfinished action the full frame time, stops it when done and marks it in
 * finished_. update() scales t for each action and marks none, so actions driven that way are
 * ended by stop().
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/core/Create.h"

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return engine::create<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (action == nullptr) {
            continue;
        }
        actions_.emplace_back(action);
        longest = std::max(longest, action->getDuration());
    }
    // Sized after nulls are skipped, so that the index of a flag matches that of its action.
    finished_.assign(actions_.size(), false);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(finished_.begin(), finished_.end(), false);
    for (auto& action : actions_) {
        action->startWithTarget(target);
    }
}

void Spawn::step(float dt) {
    if (done_) {
        return;
    }
    elapsed_ += dt;
    RefPtr<Spawn> keepAlive(this);
    bool all = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) {
            continue;
        }
        actions_[i]->step(dt);
        if (target_ == nullptr) {
            return;
        }
        if (actions_[i]->isDone()) {
            finished_[i] = true;
            actions_[i]->stop();
        } else {
            all = false;
        }
    }
    if (all) {
        done_ = true;
        // Measured from the longest action: with 0.2 s and 0.5 s, an elapsed time of 0.6 s leaves
        // 0.1.
        leftover_ = std::max(0.0, elapsed_ - duration_);
    }
}

void Spawn::update(float t) {
    for (size_t i = 0; i < actions_.size() && target_ != nullptr; ++i) {
        float d = actions_[i]->getDuration();
        // In a group of 4 s, an action of 1 s gets 0.4 at t 0.1 and holds 1 from t 0.25 on.
        float local = d > 0 ? std::min(1.0f, t * duration_ / d) : 1.0f;
        actions_[i]->update(local);
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) {
            // Set before the call, so a nested stop() does not stop the same action twice.
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions_) {
        copies.push_back(action->clone());
    }
    return create(copies);
}

}  // namespace engine
