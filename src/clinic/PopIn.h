#pragma once

#include <functional>

namespace engine {
class Sequence;
}

// The short bounce with which the room's buttons and the stethoscope appear:
// a moment's wait, then squeezed and stretched twice before settling at full
// size, then `done`.
class PopIn {
  public:
    static constexpr float kDelay = 0.1f;
    static constexpr float kStep = 0.1f;
    // Five steps after the delay.
    static constexpr float kSeconds = kDelay + 5 * kStep;

    static engine::Sequence* bounce(std::function<void()> done);
};
