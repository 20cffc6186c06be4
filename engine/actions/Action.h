#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager calls
// startWithTarget, then step(dt) every frame until isDone, then stop.
// update(t) applies the state at normalised time t (0 = start, 1 = end).
class Action : public Ref {
  public:
    static constexpr int kInvalidTag = -1;
    // Time rule: an action of duration D ends in the frame where its elapsed
    // time reaches D - kTimeTolerance (float steps of 1/60 s never add up
    // exactly).
    static constexpr double kTimeTolerance = 1e-4;

    virtual void startWithTarget(Node* target);
    // Ends the action early or after it is done; the target is cleared.
    virtual void stop();
    virtual void step(float dt) = 0;
    virtual void update(float t) = 0;
    virtual bool isDone() const { return true; }
    // A fresh, not started copy (autoreleased).
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

}  // namespace engine
