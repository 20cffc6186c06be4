#pragma once

#include "tools/AbstractItem.h"

// The antiseptic spray (page 1, middle): a short spray with its sound when
// it is used on germs.
class Antiseptic : public AbstractItem {
  public:
    static constexpr float kSpraySeconds = 0.5f;
    static constexpr float kRestSeconds = 0.3f;

    static Antiseptic* create();
    bool init() override;

    // The spray; ignored while the tool is busy or flying back.
    void runAnimation();
    void doneAnimation() { setIsRunAnimation(false); }
    void stopAnimation() {}
};
