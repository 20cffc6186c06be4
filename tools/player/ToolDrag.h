#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Point.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"

class Finger;

// One tool taken from the tray and used, frame by frame: the finger presses
// the tool, lifts it out of the tray, steers it (reading where the tool
// really is every frame, so any lift above the finger is made up for) to each
// aim in turn, holds, rubs or dabs there, and lets go.
class ToolDrag {
  public:
    // Where the tool's anchor should go, in design points; nullopt when the
    // place is gone from the screen.
    using AimFn = std::function<std::optional<engine::Point>()>;
    // One place to work at: followed every frame (germs wander) for
    // `seconds`, the finger circling `wiggle` points around it (a rub; even
    // a still hand trembles a little, so the game always sees moves).
    struct Aim {
        AimFn where;
        float seconds = 0.5f;
        float wiggle = 0.5f;
    };

    ToolDrag(engine::Sprite* tool, std::vector<Aim> aims, Finger& finger);

    // One frame. True once the finger is up again.
    bool step();
    // The tool never followed the finger.
    bool missed() const { return missed_; }
    // True once, in the frame the tool first reaches its place.
    bool takeArrival() {
        const bool arrived = arrived_;
        arrived_ = false;
        return arrived;
    }

  private:
    enum class Phase { Press, LiftOut, Travel, Work, Done };

    void press();
    void liftOut();
    void travel();
    void work();
    void finish();
    engine::Point toolAnchor() const;
    engine::Point wiggle() const;
    engine::Point offFromAim() const;

    engine::RefPtr<engine::Sprite> tool_;
    std::vector<Aim> aims_;
    Finger& finger_;
    Phase phase_ = Phase::Press;
    size_t aim_ = 0;
    int frames_ = 0;
    int phaseFrames_ = 0;
    engine::Point start_;
    engine::Point base_;  // the finger without its wiggle
    engine::Point lastWiggle_;
    bool missed_ = false;
    bool arrived_ = false;
    bool everArrived_ = false;
};
