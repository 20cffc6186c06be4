#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration: each step adds dt to the elapsed time
// and applies update(elapsed / duration); the step in which the elapsed
// time reaches the duration applies update(1) and finishes.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    double getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;

  protected:
    bool initWithDuration(float duration);
    double elapsed_ = 0;
};

}  // namespace engine
