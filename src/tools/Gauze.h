#pragma once

#include "tools/AbstractItem.h"

// The gauze (page 3, middle), for a nosebleed.
class Gauze : public AbstractItem {
  public:
    static Gauze* create();
    bool init() override;
};
