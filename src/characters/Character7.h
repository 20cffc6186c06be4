#pragma once

#include <string>

#include "characters/AbstractCharacter.h"

// The seventh patient, drawn in picture set 5, with long back hair shifted to the right;
// its eyelids sit lower and its heart higher.
class Character7 : public AbstractCharacter {
  public:
    static Character7* create();

    Character7() = default;
    ~Character7() override;
    bool init() override;

    int characterNumber() override;
    std::string getSoreEyeImageName() override;
};
