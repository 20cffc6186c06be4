/*
 * Declares a scaling action whose start and end values are protected, so that a subclass can work
 * out the end once the start is known.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales the target to (sx, sy).
class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float sx, float sy);
    bool init(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

  protected:
    float endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
};

}  // namespace engine
