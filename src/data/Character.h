#pragma once

// The patient of a visit. Code that branches on the patient uses these
// values; the character selection screen shows them in a different order
// (see characterScreenPosition).
enum Character {
    Chara1 = 1,
    Chara2 = 2,
    Chara3 = 3,
    Chara4 = 4,
    Chara5 = 5,
    Chara6 = 6,
    Chara7 = 7,
};

// Position 1..7 of the patient on the character selection screen, which is
// also the number of its clear flag and its voice files; 0 for values
// outside 1..7. Patient 7 sits at position 5, patient 5 at 6, patient 6 at 7.
int characterScreenPosition(int character);

// The patient shown at screen position 1..7; 0 for other positions.
int characterAtScreenPosition(int position);
