#pragma once

#include <vector>

namespace engine {

class Touch;

// Receives touches from the dispatcher. Targeted handlers get the one-touch
// calls (returning true from onTouchBegan claims the touch: its moves and
// end then come to this handler); standard handlers get all touches of an
// event at once. The defaults do nothing and claim nothing. A handler that
// is destroyed unregisters itself.
class TouchHandler {
  public:
    virtual ~TouchHandler();

    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}

    virtual void onTouchesBegan(const std::vector<Touch*>&) {}
    virtual void onTouchesMoved(const std::vector<Touch*>&) {}
    virtual void onTouchesEnded(const std::vector<Touch*>&) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>&) {}
};

}  // namespace engine
