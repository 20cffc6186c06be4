/*
 * Pairs this patient with its picture set and its stye picture.
 */
#include "characters/Character5.h"

#include "engine/core/Create.h"

Character5* Character5::create() {
    return engine::create<Character5>();
}

Character5::~Character5() = default;

bool Character5::init() {
    return AbstractCharacter::init();
}

int Character5::characterNumber() {
    // Set 6, not 5: PatientLayout gives set 5 to Character7.
    return 6;
}
std::string Character5::getSoreEyeImageName() {
    return "dia_injury9_3.png";
}
