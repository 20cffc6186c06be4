#pragma once

#include <functional>

#include "engine/core/Point.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/SwipeDirection.h"

namespace engine {

// Reports a swipe when a finger travels at least kMinDistance points within
// kMaxDuration seconds of touching down, in one of the wanted directions
// (the dominant axis decides). Reported on touch-up.
class SwipeGestureRecognizer : public GestureRecognizer {
  public:
    static constexpr float kMinDistance = 60;
    static constexpr double kMaxDuration = 0.6;

    static SwipeGestureRecognizer* create(std::function<void(SwipeDirection)> callback,
                                          unsigned directions = SwipeAll);
    bool init(std::function<void(SwipeDirection)> callback, unsigned directions);

    void touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

  private:
    std::function<void(SwipeDirection)> callback_;
    unsigned directions_ = SwipeAll;
    int touchId_ = -1;
    bool tracking_ = false;
};

}  // namespace engine
