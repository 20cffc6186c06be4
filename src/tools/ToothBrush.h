#pragma once

#include "tools/AbstractItem.h"

// The toothbrush (page 2, right). Brushing asks for its sound on every rub;
// the sound restarts at most every half second.
class ToothBrush : public AbstractItem {
  public:
    static constexpr float kSoundSeconds = 0.5f;

    static ToothBrush* create();
    bool init() override;

    void rundSound();
    void doneRunSound() { setIsRunAnimation(false); }
};
