#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Point.h"

namespace engine {

// Moves the target by `delta` from where it is when the action starts.
class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float duration, Point delta);
    bool init(float duration, Point delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;

  protected:
    Point delta_;
    Point start_;
};

}  // namespace engine
