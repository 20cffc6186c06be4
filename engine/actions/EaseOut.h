/*
 * Declares an easing that uses the inverse of its rate as exponent.
 */
#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Ends slowly: t^(1/rate).
class EaseOut : public ActionEase {
  public:
    static EaseOut* create(ActionInterval* inner, float rate);
    bool init(ActionInterval* inner, float rate);
    float ease(float t) const override;
    EaseOut* clone() const override;

  private:
    // A rate of 1 leaves time unchanged; larger rates make the start faster.
    float rate_ = 2;
};

}  // namespace engine
