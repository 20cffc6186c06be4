/*
 * Turns a patient number into a new object of the matching class. The number selects the class,
 * not the picture set: Chara5 gives a Character5, which then draws from set 6.
 */
#include "characters/CharacterFactory.h"

#include "characters/Character1.h"
#include "characters/Character2.h"
#include "characters/Character3.h"
#include "characters/Character4.h"
#include "characters/Character5.h"
#include "characters/Character6.h"
#include "characters/Character7.h"
#include "data/Character.h"

AbstractCharacter* CharacterFactory::create(int character) {
    switch (character) {
        case Chara1:
            return Character1::create();
        case Chara2:
            return Character2::create();
        case Chara3:
            return Character3::create();
        case Chara4:
            return Character4::create();
        case Chara5:
            return Character5::create();
        case Chara6:
            return Character6::create();
        case Chara7:
            return Character7::create();
        default:
            // Callers must check for null before using the patient.
            return nullptr;
    }
}
