#include "ToolDrag.h"

#include <algorithm>
#include <cmath>

#include "Finger.h"
#include "SceneLook.h"

namespace {

constexpr float kStepPoints = 14;  // the finger's speed, per frame
constexpr int kLiftOutFrames = 8;  // straight up out of the tray first
constexpr float kLiftOutStep = 10;
constexpr float kCloseEnough = 3;   // points between the tool and its aim
constexpr int kTravelFrames = 240;  // gives up on an aim it cannot reach
constexpr float kRubRadius = 9;
constexpr float kDabRadius = 2;

engine::Point clampStep(engine::Point d, float most) {
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    return length <= most ? d : engine::Point(d.x * most / length, d.y * most / length);
}

}  // namespace

ToolDrag::ToolDrag(engine::Sprite* tool, std::vector<AimFn> aims, CureBook::Motion motion,
                   Finger& finger)
    : tool_(tool), aims_(std::move(aims)), motion_(motion), finger_(finger) {}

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
    phase_ = Phase::LiftOut;
    phaseFrames_ = 0;
}

void ToolDrag::liftOut() {
    finger_.moveTo(finger_.position() + engine::Point(0, kLiftOutStep));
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

void ToolDrag::travel() {
    if (aim_ >= aims_.size()) {
        finish();
        return;
    }
    std::optional<engine::Point> aim = aims_[aim_]();
    if (!aim || !tool_->isVisible() || phaseFrames_ > kTravelFrames) {
        ++aim_;  // gone (used up, cured) or out of reach: the next one
        phaseFrames_ = 0;
        return;
    }
    const engine::Point off = *aim - toolAnchor();
    if (off.distance(engine::Point()) <= kCloseEnough) {
        target_ = finger_.position();
        arrived_ = !everArrived_;
        everArrived_ = true;
        phase_ = Phase::Work;
        phaseFrames_ = 0;
        return;
    }
    finger_.moveTo(finger_.position() + clampStep(off, kStepPoints));
}

engine::Point ToolDrag::wiggle() const {
    const float radius = motion_ == CureBook::Motion::Rub   ? kRubRadius
                         : motion_ == CureBook::Motion::Dab ? kDabRadius
                                                            : 0.5f;
    const float angle = static_cast<float>(phaseFrames_) * 0.9f;
    return engine::Point(std::cos(angle) * radius, std::sin(angle) * radius);
}

int ToolDrag::workFrames() const {
    switch (motion_) {
        case CureBook::Motion::Rub:
            return 90;
        case CureBook::Motion::Dab:
            return 24;
        case CureBook::Motion::Hold:
            break;
    }
    return 30;
}

void ToolDrag::work() {
    if (!tool_->isVisible()) {
        finish();  // used up where it was held
        return;
    }
    if (phaseFrames_ < workFrames()) {
        // Even a still hand trembles a little: the game sees moves.
        finger_.moveTo(target_ + wiggle());
        return;
    }
    finger_.moveTo(target_);
    ++aim_;
    phase_ = aim_ < aims_.size() ? Phase::Travel : Phase::Done;
    phaseFrames_ = 0;
    if (phase_ == Phase::Done) {
        finish();
    }
}

void ToolDrag::finish() {
    finger_.liftIfDown();
    phase_ = Phase::Done;
}
