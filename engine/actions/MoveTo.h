/*
 * Declares a move defined by where it ends.
 */
#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

// Moves the target to `position`.
class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float duration, Point position);
    bool init(float duration, Point position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

  private:
    // Kept apart from delta_, which depends on the start; clone() passes this on.
    Point end_;
};

}  // namespace engine
