/*
 * Declares a patient that tells AbstractCharacter its picture set and otherwise keeps the
 * inherited behaviour.
 */
#pragma once

#include "characters/AbstractCharacter.h"

// The second patient (picture set 2).
class Character2 : public AbstractCharacter {
  public:
    static Character2* create();

    Character2() = default;
    ~Character2() override;
    bool init() override;

    int characterNumber() override;
};
