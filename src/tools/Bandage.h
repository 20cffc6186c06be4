#pragma once

#include "tools/AbstractItem.h"

// The bandage (page 4, left), for the arms.
class Bandage : public AbstractItem {
  public:
    static Bandage* create();
    bool init() override;
};
