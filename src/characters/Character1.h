/*
 * Declares a patient that adds nothing to AbstractCharacter's set-up except its own picture set
 * number.
 */
#pragma once

#include "characters/AbstractCharacter.h"

// The first patient (picture set 1).
class Character1 : public AbstractCharacter {
  public:
    static Character1* create();

    Character1() = default;
    ~Character1() override;
    bool init() override;

    int characterNumber() override;
};
