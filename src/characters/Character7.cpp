/*
 * Pairs this patient with its picture set and its stye picture.
 */
#include "characters/Character7.h"

#include "engine/core/Create.h"

Character7* Character7::create() {
    return engine::create<Character7>();
}

Character7::~Character7() = default;

bool Character7::init() {
    return AbstractCharacter::init();
}

int Character7::characterNumber() {
    // Must agree with PatientLayout, where class 7 wears set 5.
    return 5;
}
std::string Character7::getSoreEyeImageName() {
    return "dia_injury9_3.png";
}
