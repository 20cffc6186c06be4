#pragma once

#include <functional>

#include "engine/input/GestureRecognizer.h"

namespace engine {

// Reports a tap: a single finger lifted within kMaxDuration seconds and
// kMaxDistance points of where it touched down.
class TapGestureRecognizer : public GestureRecognizer {
  public:
    static constexpr float kMaxDistance = 20;
    static constexpr double kMaxDuration = 0.3;

    static TapGestureRecognizer* create(std::function<void()> callback);
    bool init(std::function<void()> callback);

    void touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

  private:
    std::function<void()> callback_;
    int touchId_ = -1;
    bool tracking_ = false;
};

}  // namespace engine
