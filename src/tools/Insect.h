#pragma once

#include "tools/AbstractItem.h"

// The insect spray (page 3, right), for insect bites on the arms.
class Insect : public AbstractItem {
  public:
    static constexpr float kSpraySeconds = 0.7f;

    static Insect* create();
    bool init() override;

    // The spray and its sound. Only a fly-back stops it: every call plays,
    // and the tool keeps its last frame until it is back on its slot.
    void healInsectBite();
};
