#pragma once

#include "tools/AbstractItem.h"

// The eye drops (page 2, left): a drop falls with its sound when they are
// used on the eyes.
class EyeDrops : public AbstractItem {
  public:
    static constexpr float kDropSeconds = 0.5f;
    static constexpr float kRestSeconds = 0.3f;

    static EyeDrops* create();
    bool init() override;

    // The drop; ignored while the tool is busy or flying back.
    void runAnimation();
    void doneAnimate();
};
