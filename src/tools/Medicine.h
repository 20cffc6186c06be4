#pragma once

#include "tools/AbstractItem.h"

// The medicine (page 1, left). The patient swallows it; the treatment plays it.
class Medicine : public AbstractItem {
  public:
    static Medicine* create();
    bool init() override;
};
