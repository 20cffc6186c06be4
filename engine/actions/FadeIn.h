#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target from opacity 0 to 255.
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
    bool init(float duration);
    void startWithTarget(Node* target) override;
    FadeIn* clone() const override;
};

}  // namespace engine
