#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Makes the target invisible.
class Hide : public ActionInstant {
  public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
    Hide* clone() const override { return create(); }
};

}  // namespace engine
