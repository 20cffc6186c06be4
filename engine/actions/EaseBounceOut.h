#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Arrives like a dropped ball: overshoots to the end and bounces back
// three times, each bounce smaller.
class EaseBounceOut : public ActionEase {
  public:
    static EaseBounceOut* create(ActionInterval* inner);
    bool init(ActionInterval* inner) { return ActionEase::init(inner); }
    float ease(float t) const override;
    EaseBounceOut* clone() const override;
};

}  // namespace engine
