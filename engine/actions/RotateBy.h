#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target by `degrees` (positive = clockwise).
class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;

  private:
    float delta_ = 0;
    float start_ = 0;
};

}  // namespace engine
