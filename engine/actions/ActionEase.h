#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

// Base of the easings: runs an inner action over the same duration with
// its time bent by ease(t).
class ActionEase : public ActionInterval {
  public:
    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return inner_.get(); }
    virtual float ease(float t) const = 0;

  protected:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
