#pragma once

#include "tools/AbstractItem.h"

// The rash cream (page 3, left); the treatment plays its cream frames.
class Rash : public AbstractItem {
  public:
    static Rash* create();
    bool init() override;
};
