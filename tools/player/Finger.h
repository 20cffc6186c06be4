#pragma once

#include "engine/core/Point.h"

// One finger on the glass: the same touch phases a script or the window's
// mouse gives, queued in the touch dispatcher for the next frame. Positions
// are design points (bottom-left origin) turned into the view's pixels, so
// the game sees exactly what a child's finger would give it.
class Finger {
  public:
    explicit Finger(int id = 0) : id_(id) {}

    void press(engine::Point design);
    void moveTo(engine::Point design);
    void lift();
    // Lets go where it is; a finger that is up does nothing.
    void liftIfDown();

    bool isDown() const { return down_; }
    engine::Point position() const { return position_; }

  private:
    static engine::Point toPixels(engine::Point design);

    int id_;
    bool down_ = false;
    engine::Point position_;
};
