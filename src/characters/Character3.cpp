/*
 * Builds the patient of picture set 3; its special placement comes from PatientLayout, not from
 * here.
 */
#include "characters/Character3.h"

#include "engine/core/Create.h"

Character3* Character3::create() {
    return engine::create<Character3>();
}

Character3::~Character3() = default;

bool Character3::init() {
    return AbstractCharacter::init();
}

int Character3::characterNumber() {
    return 3;
}
