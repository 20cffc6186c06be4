#pragma once

#include <string>

#include "characters/AbstractCharacter.h"

// The sixth patient, drawn in picture set 7: its whole face swells and its eyelids sit lower.
class Character6 : public AbstractCharacter {
  public:
    static Character6* create();

    Character6() = default;
    ~Character6() override;
    bool init() override;

    int characterNumber() override;
    void initSwollenDisease() override;
    std::string getSoreEyeImageName() override;
};
