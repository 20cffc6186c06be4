#pragma once

class AbstractCharacter;

// Makes the patient class that plays a `Character` value (1 … 7).
class CharacterFactory {
  public:
    // A new, autoreleased patient; null for a value outside 1 … 7 or when
    // the patient cannot be built.
    static AbstractCharacter* create(int character);
};
