#pragma once

#include "characters/AbstractCharacter.h"

// The third patient (picture set 3); its heart sits higher and its body cover is placed on its own.
class Character3 : public AbstractCharacter {
  public:
    static Character3* create();

    Character3() = default;
    ~Character3() override;
    bool init() override;

    int characterNumber() override;
};
