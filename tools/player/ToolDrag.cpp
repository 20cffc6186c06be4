#include "ToolDrag.h"

#include <cmath>

#include "Finger.h"
#include "SceneLook.h"

namespace {

constexpr float kStepPoints = 14;  // the finger's speed, per frame
constexpr int kLiftOutFrames = 8;  // straight up out of the tray first
constexpr float kLiftOutStep = 10;
constexpr float kCloseEnough = 3;   // points between the tool and its aim
constexpr int kTravelFrames = 240;  // gives up on an aim it cannot reach

engine::Point clampStep(engine::Point d, float most) {
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    return length <= most ? d : engine::Point(d.x * most / length, d.y * most / length);
}

}  // namespace

ToolDrag::ToolDrag(engine::Sprite* tool, std::vector<Aim> aims, Finger& finger)
    : tool_(tool), aims_(std::move(aims)), finger_(finger) {}

engine::Point ToolDrag::toolAnchor() const {
    return SceneLook::anchor(tool_.get());
}

bool ToolDrag::step() {
    ++frames_;
    ++phaseFrames_;
    switch (phase_) {
        case Phase::Press:
            press();
            break;
        case Phase::LiftOut:
            liftOut();
            break;
        case Phase::Travel:
            travel();
            break;
        case Phase::Work:
            work();
            break;
        case Phase::Done:
            return true;
    }
    return phase_ == Phase::Done;
}

void ToolDrag::press() {
    if (tool_ == nullptr || !SceneLook::isShown(tool_.get())) {
        missed_ = true;
        phase_ = Phase::Done;
        return;
    }
    start_ = toolAnchor();
    finger_.press(SceneLook::centre(tool_.get()));
    base_ = finger_.position();
    phase_ = Phase::LiftOut;
    phaseFrames_ = 0;
}

void ToolDrag::liftOut() {
    base_ = base_ + engine::Point(0, kLiftOutStep);
    finger_.moveTo(base_);
    if (phaseFrames_ < kLiftOutFrames) {
        return;
    }
    if (toolAnchor().distance(start_) < kLiftOutStep) {
        missed_ = true;  // the tray did not hand the tool to the finger
        finish();
        return;
    }
    phase_ = Phase::Travel;
    phaseFrames_ = 0;
}

// Where the aim is, seen from the tool; (0, 0) when the aim is gone.
engine::Point ToolDrag::offFromAim() const {
    std::optional<engine::Point> aim = aims_[aim_].where();
    return aim ? *aim - toolAnchor() : engine::Point();
}

void ToolDrag::travel() {
    if (aim_ >= aims_.size()) {
        finish();
        return;
    }
    if (!aims_[aim_].where() || !tool_->isVisible() || phaseFrames_ > kTravelFrames) {
        ++aim_;  // gone (used up, cured) or out of reach: the next one
        phaseFrames_ = 0;
        return;
    }
    const engine::Point off = offFromAim();
    if (off.distance(engine::Point()) <= kCloseEnough) {
        arrived_ = !everArrived_;
        everArrived_ = true;
        phase_ = Phase::Work;
        phaseFrames_ = 0;
        return;
    }
    base_ = base_ + clampStep(off, kStepPoints);
    finger_.moveTo(base_);
}

engine::Point ToolDrag::wiggle() const {
    const float radius = aims_[aim_].wiggle;
    const float angle = static_cast<float>(phaseFrames_) * 0.9f;
    return engine::Point(std::cos(angle) * radius, std::sin(angle) * radius);
}

void ToolDrag::work() {
    if (!tool_->isVisible()) {
        finish();  // used up where it was held
        return;
    }
    const int frames = static_cast<int>(std::lround(aims_[aim_].seconds * 60));
    if (phaseFrames_ < frames && aims_[aim_].where()) {
        // Keeps up with a place that moves, and rubs around it.
        base_ = base_ + clampStep(offFromAim() + lastWiggle_, kStepPoints);
        lastWiggle_ = wiggle();
        finger_.moveTo(base_ + lastWiggle_);
        return;
    }
    lastWiggle_ = engine::Point();
    finger_.moveTo(base_);
    ++aim_;
    phaseFrames_ = 0;
    if (aim_ < aims_.size()) {
        phase_ = Phase::Travel;
    } else {
        finish();
    }
}

void ToolDrag::finish() {
    finger_.liftIfDown();
    phase_ = Phase::Done;
}
