/*
 * Turns a row of the game's patient layout table into key and value text and merges it into a
 * palette. The list built by keys drives both addTo and shadowingLines, so a key added there is
 * filled in and guarded against a second definition at once. pictureSetOf gets the set number out
 * of a palette's name.
 */
#include "PatientPalette.h"

#include <cmath>
#include <sstream>

#include "characters/PatientLayout.h"

namespace artgen {

namespace {

// Whole numbers as the palettes always wrote them ("25", "-5"), so templates fill the same.
std::string text(float value) {
    if (std::floor(value) == value) {
        return std::to_string(static_cast<long>(value));
    }
    // The stream writes 2.5 as "2.5", where std::to_string would give "2.500000". It keeps six
    // significant digits.
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

PatientPalette::Keys PatientPalette::keys(const PatientLayout& l) {
    return {{"k_a", text(l.faceLift)},        {"k_b", text(l.hairLift)},
            {"k_c", text(l.longHairShift)},   {"k_d", text(l.mouthX)},
            {"k_e", text(l.mouthY)},          {"k_f", text(l.eyeLeftX)},
            {"k_g", text(l.eyeLeftY)},        {"k_h", text(l.eyeRightX)},
            {"k_i", text(l.eyeRightY)},       {"k_j", text(l.browLeftX)},
            {"k_k", text(l.browLeftY)},       {"k_l", text(l.browRightX)},
            {"k_m", text(l.browRightY)},      {"k_n", text(l.eyeWhitesDrop)},
            {"k_o", text(l.eyeWhitesHeight)}, {"k_p", text(l.closedLidLeft)},
            {"k_q", text(l.closedLidRight)},  {"k_r", text(l.heartDrop)},
            {"k_ox", text(l.overlayFace.x)},  {"k_oy", text(l.overlayFace.y)},
            {"k_sx", text(l.sneezing.x)},     {"k_sy", text(l.sneezing.y)},
            {"k_bx", text(l.swollen.x)},      {"k_by", text(l.swollen.y)},
            {"kz_x", text(l.pupilLeft.x)},    {"kz_dy", text(l.pupilLeft.y)},
            {"kz_x2", text(l.pupilRight.x)},  {"kz_dy2", text(l.pupilRight.y)},
            {"kz_t", text(l.styeLift)},       {"class", std::to_string(l.patientClass)},
            {"long", l.longHair ? "1" : "0"}};
}

bool PatientPalette::addTo(Palette& palette, int set, std::string& error) {
    const PatientLayout& row = PatientLayout::forPictureSet(set);
    // The lookup returns a reference, which cannot say "no such row", so the row's own set number
    // has to be compared with the one asked for.
    if (row.pictureSet != set) {
        error = palette.path() + ": no patient wears picture set " + std::to_string(set);
        return false;
    }
    for (const auto& [key, value] : keys(row)) {
        // Keys set before a clash stay in the palette. A second call on the same palette fails at
        // k_a, because the first call has set it.
        if (palette.find(key)) {
            error = palette.path() + ": " + key +
                    " is a layout number of the game's table (src/characters/PatientLayout.cpp); "
                    "remove it from the palette";
            return false;
        }
        palette.set(key, value);
    }
    return true;
}

std::vector<std::string> PatientPalette::shadowingLines(const Manifest& manifest) {
    std::vector<std::string> found;
    // Only the key names matter here and they are the same for each row, so the first row serves;
    // the table must not be empty. A manifest line that sets two of the keys gives two messages.
    for (const auto& [key, value] : keys(PatientLayout::all().front())) {
        for (const auto& entry : manifest.entries()) {
            if (entry.params.count(key)) {
                found.push_back(manifest.path() + ":" + std::to_string(entry.line) + ": " + key +
                                " is a layout number of the game's table "
                                "(src/characters/PatientLayout.cpp); remove it from the line");
            }
        }
    }
    return found;
}

int PatientPalette::pictureSetOf(const std::string& paletteName) {
    const std::string prefix = "patient";
    if (paletteName.rfind(prefix, 0) != 0 || paletteName.size() == prefix.size()) {
        return 0;
    }
    int set = 0;
    for (char c : paletteName.substr(prefix.size())) {
        if (c < '0' || c > '9') {
            return 0;
        }
        // Builds the number digit by digit: "patient12" gives 1, then 1 * 10 + 2 = 12. "patient0"
        // gives 0, the same answer as a name that is no patient palette.
        set = set * 10 + (c - '0');
    }
    return set;
}

}  // namespace artgen
