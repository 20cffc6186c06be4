/*
 * Builds the patient of picture set 1; all set-up is left to AbstractCharacter, unchanged.
 */
#include "characters/Character1.h"

#include "engine/core/Create.h"

Character1* Character1::create() {
    return engine::create<Character1>();
}

Character1::~Character1() = default;

bool Character1::init() {
    return AbstractCharacter::init();
}

int Character1::characterNumber() {
    return 1;
}
