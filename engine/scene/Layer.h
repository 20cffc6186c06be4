#pragma once

#include <vector>

#include "engine/input/TouchHandler.h"
#include "engine/input/TouchMode.h"
#include "engine/scene/Node.h"

namespace engine {

class Touch;

// A full-window node that can receive touches. Its content size is the
// window; its position places its bottom-left corner (the anchor point is
// ignored for positioning). When touch is enabled it registers with the
// touch dispatcher on enter and unregisters on exit.
class Layer : public Node, public TouchHandler {
  public:
    static Layer* create();
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // AllAtOnce (standard handler, default) or OneByOne (targeted handler).
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    // Called on enter when touch is enabled; registers according to mode,
    // priority and swallowing.
    virtual void registerWithTouchDispatcher();
    // A layer that covered the old screen covers the new one.
    void onVisibleSizeChanged(Size before, Size now) override;

    // targeted handler calls
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    // standard handler calls
    void onTouchesBegan(const std::vector<Touch*>& touches) override;
    void onTouchesMoved(const std::vector<Touch*>& touches) override;
    void onTouchesEnded(const std::vector<Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<Touch*>& touches) override;

    void onEnter() override;
    void onExit() override;

  private:
    void reregister();

    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool registered_ = false;
};

}  // namespace engine
