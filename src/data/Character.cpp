/*
 * Converts patient numbers to screen positions with one switch and searches that same switch for
 * the way back, so the two directions cannot disagree.
 */
#include "data/Character.h"

int characterScreenPosition(int character) {
    switch (character) {
        case Chara1:
        case Chara2:
        case Chara3:
        case Chara4:
            return character;
        case Chara5:
            return 6;
        case Chara6:
            return 7;
        case Chara7:
            return 5;
        default:
            return 0;
    }
}

int characterAtScreenPosition(int position) {
    // Position 5 is found on the last pass, at Chara7.
    for (int character = Chara1; character <= Chara7; ++character) {
        if (characterScreenPosition(character) == position) {
            return character;
        }
    }
    return 0;
}
