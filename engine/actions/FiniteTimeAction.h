#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with a known duration. Once done, leftover() is the part of the
// last step's time that the action did not need; sequences and repeats
// hand it to the next stage so that chained actions do not drift.
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    double leftover() const { return leftover_; }
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    FiniteTimeAction* clone() const override = 0;

  protected:
    float duration_ = 0;
    double leftover_ = 0;
    bool done_ = false;
};

}  // namespace engine
