/*
 * Declares an easing whose curve is set by one exponent.
 */
#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts slowly: t^rate.
class EaseIn : public ActionEase {
  public:
    static EaseIn* create(ActionInterval* inner, float rate);
    bool init(ActionInterval* inner, float rate);
    float ease(float t) const override;
    EaseIn* clone() const override;

  private:
    // A rate of 1 leaves time unchanged; larger rates slow the start more.
    float rate_ = 2;
};

}  // namespace engine
