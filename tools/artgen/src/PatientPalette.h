#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Manifest.h"
#include "Palette.h"

struct PatientLayout;

namespace artgen {

// The patients' layout numbers as picture-template keys. They come from the game's
// own table (src/characters/PatientLayout.cpp, compiled into the generator), so each
// patient's pictures are drawn to the very numbers the game places them with; the
// palette files hold only sizes and colours.
class PatientPalette {
  public:
    using Keys = std::vector<std::pair<std::string, std::string>>;

    // Key and value text of every layout number of a row (k_a ... k_by, kz_x ... kz_t,
    // class, long).
    static Keys keys(const PatientLayout& row);
    // One message per manifest line that sets a layout number itself, which would shadow
    // the table's.
    static std::vector<std::string> shadowingLines(const Manifest& manifest);
    // Adds the row of picture set `set` to `palette`. False, with the error, when no
    // patient wears the set or the palette file sets one of the keys itself (a second
    // copy of a number that must live once).
    static bool addTo(Palette& palette, int set, std::string& error);
    // The picture set a palette name "patient<N>" is for, 0 for any other name.
    static int pictureSetOf(const std::string& paletteName);
};

}  // namespace artgen
