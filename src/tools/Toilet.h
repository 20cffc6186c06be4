#pragma once

#include "tools/AbstractItem.h"

// The toilet (page 1, right), for constipation; the zoom view plays it.
class Toilet : public AbstractItem {
  public:
    static Toilet* create();
    bool init() override;
};
