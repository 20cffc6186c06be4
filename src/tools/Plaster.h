#pragma once

#include "tools/AbstractItem.h"

// The plaster (page 4, middle), for cuts and to cover the patient.
class Plaster : public AbstractItem {
  public:
    static Plaster* create();
    bool init() override;
};
