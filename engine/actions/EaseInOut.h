#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Slow at both ends: the first half eases in, the second eases out.
class EaseInOut : public ActionEase {
  public:
    static EaseInOut* create(ActionInterval* inner, float rate);
    bool init(ActionInterval* inner, float rate);
    float ease(float t) const override;
    EaseInOut* clone() const override;

  private:
    float rate_ = 2;
};

}  // namespace engine
