#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/core/Point.h"

namespace engine {

// Puts the target at a position.
class Place : public ActionInstant {
  public:
    static Place* create(Point position);
    bool init(Point position);
    void update(float t) override;
    Place* clone() const override { return create(position_); }

  private:
    Point position_;
};

}  // namespace engine
