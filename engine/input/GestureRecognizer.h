#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Touch;

// Base of the gesture recognisers. Attach one to a node with addChild; while
// it is in the running scene it observes every touch before dispatch.
class GestureRecognizer : public Node {
  public:
    void onEnter() override;
    void onExit() override;

    virtual void touchBegan(Touch* touch) = 0;
    virtual void touchMoved(Touch* touch) = 0;
    virtual void touchEnded(Touch* touch) = 0;
    virtual void touchCancelled(Touch* touch) = 0;

  protected:
    ~GestureRecognizer() override;
};

}  // namespace engine
