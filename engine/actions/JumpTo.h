#pragma once

#include "engine/actions/JumpBy.h"

namespace engine {

// Jumps the target to `position` in `jumps` hops of `height` points.
class JumpTo : public JumpBy {
  public:
    static JumpTo* create(float duration, Point position, float height, int jumps);
    bool init(float duration, Point position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;

  private:
    Point end_;
};

}  // namespace engine
