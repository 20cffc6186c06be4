/*
 * Answers AbstractCharacter's questions about picture set, bump and stye for this patient.
 */
#include "characters/Character4.h"

#include "engine/core/Create.h"

Character4* Character4::create() {
    return engine::create<Character4>();
}

Character4::~Character4() = default;

bool Character4::init() {
    return AbstractCharacter::init();
}

int Character4::characterNumber() {
    return 4;
}
void Character4::initSwollenDisease() {
    // Replaces the default swelling with the inherited whole-face variant, which Character6 uses
    // too.
    initSwollenDiseaseWithSwollenFace();
}
std::string Character4::getSwollenImageName() {
    return "dia_injury6_2.png";
}
std::string Character4::getSoreEyeImageName() {
    return "dia_injury9_4.png";
}
