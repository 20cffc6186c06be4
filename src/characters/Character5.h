#pragma once

#include <string>

#include "characters/AbstractCharacter.h"

// The fifth patient, drawn in picture set 6, with long back hair.
class Character5 : public AbstractCharacter {
  public:
    static Character5* create();

    Character5() = default;
    ~Character5() override;
    bool init() override;

    int characterNumber() override;
    std::string getSoreEyeImageName() override;
};
