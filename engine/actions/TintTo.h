#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Color3B.h"

namespace engine {

// Changes the target's colour from its current value to (r, g, b).
class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    bool init(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

  private:
    Color3B from_;
    Color3B to_;
};

}  // namespace engine
