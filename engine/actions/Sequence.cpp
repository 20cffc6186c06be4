/*
 * Plays stages in order, with current_ as the position and stageRunning_ telling whether that
 * stage has been started and not yet stopped. step() passes frame time along from stage to stage,
 * while update() turns a normalised time into a position within the current stage. Both move
 * forward only and go through startStage() and finishStage(), which keep starts and stops paired.
 */
#include "engine/actions/Sequence.h"

#include "engine/core/Create.h"

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> stages) {
    return create(std::vector<FiniteTimeAction*>(stages));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& stages) {
    return engine::create<Sequence>(stages);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& stages) {
    float total = 0;
    for (FiniteTimeAction* stage : stages) {
        if (stage == nullptr) {
            // Null entries are dropped, so they count neither as stages nor towards the duration.
            continue;
        }
        stages_.emplace_back(stage);
        total += stage->getDuration();
    }
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    stageRunning_ = false;
}

void Sequence::startStage(size_t index) {
    current_ = index;
    stageRunning_ = true;
    stages_[index]->startWithTarget(target_);
}

void Sequence::finishStage() {
    stageRunning_ = false;
    stages_[current_]->stop();
    ++current_;
}

void Sequence::step(float dt) {
    if (done_) {
        return;
    }
    elapsed_ += dt;
    // A stage may cause this sequence to be released, so a reference is held until the loop is
    // done with its members.
    RefPtr<Sequence> keepAlive(this);
    double remaining = dt;
    while (current_ < stages_.size()) {
        if (!stageRunning_) {
            startStage(current_);
        }
        FiniteTimeAction* stage = stages_[current_].get();
        stage->step(static_cast<float>(remaining));
        if (target_ == nullptr) {
            return;  // the stage stopped this sequence
        }
        if (!stage->isDone()) {
            return;
        }
        remaining = stage->leftover();
        finishStage();
    }
    done_ = true;
    leftover_ = remaining;
}

void Sequence::update(float t) {
    if (target_ == nullptr || stages_.empty()) {
        return;
    }
    double time = static_cast<double>(t) * duration_;
    double stageStart = 0;
    // Rebuilds the start time of the current stage from the durations of those already finished.
    for (size_t i = 0; i < current_; ++i) {
        stageStart += stages_[i]->getDuration();
    }
    RefPtr<Sequence> keepAlive(this);
    while (current_ < stages_.size()) {
        if (!stageRunning_) {
            startStage(current_);
        }
        FiniteTimeAction* stage = stages_[current_].get();
        double d = stage->getDuration();
        bool last = current_ + 1 == stages_.size();
        // The last stage stays open until t reaches 1, so the tolerance cannot end it early.
        if (time + kTimeTolerance < stageStart + d || (last && t < 1.0f)) {
            // With stages of 1 s and 3 s, t 0.5 is 2 s: the first stage is completed and the
            // second gets (2 - 1) / 3, about 0.33. A time before the current stage gives 0, as
            // finished stages are not reopened.
            double local = d > 0 ? (time - stageStart) / d : 1.0;
            stage->update(static_cast<float>(local < 0 ? 0 : local));
            return;
        }
        stage->update(1.0f);
        if (target_ == nullptr) {
            return;
        }
        stageStart += d;
        finishStage();
    }
}

void Sequence::stop() {
    if (stageRunning_ && current_ < stages_.size()) {
        stageRunning_ = false;
        stages_[current_]->stop();
    }
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(stages_.size());
    for (const auto& stage : stages_) {
        copies.push_back(stage->clone());
    }
    return create(copies);
}

}  // namespace engine
