#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Does nothing for its duration.
class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float) override {}
    DelayTime* clone() const override;
};

}  // namespace engine
