#pragma once

#include "tools/AbstractItem.h"

// The ice bag (page 2, middle), for a fever or a bump on the head.
class IceBag : public AbstractItem {
  public:
    static IceBag* create();
    bool init() override;
};
