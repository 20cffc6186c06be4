#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Point.h"

namespace engine {

// Moves the target by `delta` in `jumps` parabolic hops of `height` points.
class JumpBy : public ActionInterval {
  public:
    static JumpBy* create(float duration, Point delta, float height, int jumps);
    bool init(float duration, Point delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;

  protected:
    Point delta_;
    Point start_;
    float height_ = 0;
    int jumps_ = 1;
};

}  // namespace engine
