#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target from opacity 255 to 0.
class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
    bool init(float duration);
    void startWithTarget(Node* target) override;
    FadeOut* clone() const override;
};

}  // namespace engine
