/*
 * Builds the patient of picture set 2, with AbstractCharacter doing all of the set-up.
 */
#include "characters/Character2.h"

#include "engine/core/Create.h"

Character2* Character2::create() {
    return engine::create<Character2>();
}

Character2::~Character2() = default;

bool Character2::init() {
    return AbstractCharacter::init();
}

int Character2::characterNumber() {
    return 2;
}
