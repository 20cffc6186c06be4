#pragma once

#include <string>

#include "characters/AbstractCharacter.h"

// The fourth patient (picture set 4): its whole face swells, and it has its own bump and stye
// pictures.
class Character4 : public AbstractCharacter {
  public:
    static Character4* create();

    Character4() = default;
    ~Character4() override;
    bool init() override;

    int characterNumber() override;
    void initSwollenDisease() override;
    std::string getSwollenImageName() override;
    std::string getSoreEyeImageName() override;
};
