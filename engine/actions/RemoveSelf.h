#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Removes the target from its parent (with clean-up).
class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create();
    bool init() { return true; }
    void update(float t) override;
    RemoveSelf* clone() const override { return create(); }
};

}  // namespace engine
