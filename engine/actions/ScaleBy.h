#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

// Multiplies the target's scale by (sx, sy).
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float sx, float sy);
    bool init(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;

  private:
    float byX_ = 1, byY_ = 1;
};

}  // namespace engine
