#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action that happens at once: its first step applies update(1) and
// finishes, leaving the whole step's time over for what follows.
class ActionInstant : public FiniteTimeAction {
  public:
    void step(float dt) override;
    ActionInstant* clone() const override = 0;
};

}  // namespace engine
