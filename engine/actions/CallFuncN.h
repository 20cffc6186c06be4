#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

class Node;

// Calls a function once with the action's target.
class CallFuncN : public ActionInstant {
  public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    bool init(std::function<void(Node*)> fn);
    void update(float t) override;
    CallFuncN* clone() const override;

  private:
    std::function<void(Node*)> fn_;
};

}  // namespace engine
