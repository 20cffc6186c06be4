/*
 * Supplies this patient's picture set, stye picture and whole-face swelling.
 */
#include "characters/Character6.h"

#include "engine/core/Create.h"

Character6* Character6::create() {
    return engine::create<Character6>();
}

Character6::~Character6() = default;

bool Character6::init() {
    return AbstractCharacter::init();
}

int Character6::characterNumber() {
    // Set 7: the class number must not be used as the set number.
    return 7;
}
void Character6::initSwollenDisease() {
    initSwollenDiseaseWithSwollenFace();
}
std::string Character6::getSoreEyeImageName() {
    return "dia_injury9_3.png";
}
