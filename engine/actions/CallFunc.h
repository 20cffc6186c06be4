/*
 * Wraps a plain function as an action that takes no time of its own.
 */
#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

// Calls a function once.
class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> fn);
    bool init(std::function<void()> fn);
    void update(float t) override;
    CallFunc* clone() const override;

  private:
    // May be empty, in which case update() does nothing.
    std::function<void()> fn_;
};

}  // namespace engine
