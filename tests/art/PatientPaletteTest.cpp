/*
 * Checks that the layout numbers drawn into the patient pictures come from the game's
 * PatientLayout table and from nowhere else. A palette is loaded from its text file first and
 * PatientPalette::addTo then adds the table row's keys, refusing any key that is already there.
 * That order is what exposes a palette file with its own copy of a layout number. The same rule is
 * checked for manifest lines, whose settings could hide the table's.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Manifest.h"
#include "Palette.h"
#include "PatientPalette.h"
#include "characters/PatientLayout.h"

namespace {

using artgen::Palette;
using artgen::PatientPalette;

// Each picture set's palette file holds sizes and colours only: the layout numbers come
// from the game's table, so the art cannot be drawn to numbers the game does not use.
TEST(PatientPaletteTest, EverySetDrawsWithItsRowOfTheGamesTable) {
    for (const PatientLayout& row : PatientLayout::all()) {
        const std::string name = "patient" + std::to_string(row.pictureSet);
        Palette palette;
        std::string error;
        ASSERT_TRUE(palette.load(std::string(ART_PALETTE_DIR) + "/" + name + ".txt", error))
            << error;
        ASSERT_TRUE(PatientPalette::addTo(palette, row.pictureSet, error)) << error;
        // A key that is missing reads as "(none)", so a failure shows the key's name instead of
        // stopping the test.
        for (const auto& [key, value] : PatientPalette::keys(row)) {
            EXPECT_EQ(palette.find(key).value_or("(none)"), value) << name << ": " << key;
        }
    }
}

// These values are written out by hand, so they also catch a mistake in keys(), which the test
// above takes as its measure. Sets 5 and 6 have classes 7 and 5: the class is not the set number.
TEST(PatientPaletteTest, KeysAreTheRowsNumbersAsThePalettesWroteThem) {
    struct Case {
        int set;
        std::string key, value;
    } const cases[] = {
        {1, "k_a", "25"},   {1, "k_b", "-5"},   {5, "k_c", "120"}, {5, "class", "7"},
        {6, "class", "5"},  {7, "kz_t", "15"},  {2, "kz_x", "82"}, {3, "kz_dy2", "3"},
        {4, "k_by", "227"}, {1, "k_ox", "205"},
    };
    for (const Case& c : cases) {
        Palette palette;
        std::string error;
        ASSERT_TRUE(PatientPalette::addTo(palette, c.set, error)) << error;
        EXPECT_EQ(palette.find(c.key).value_or("(none)"), c.value) << c.set << " " << c.key;
    }
}

TEST(PatientPaletteTest, RefusesASecondCopyOrAnUnknownSet) {
    Palette repeats;
    // 25 is also the table's value for set 1, so even an equal copy is refused.
    repeats.set("k_a", "25");
    std::string error;
    EXPECT_FALSE(PatientPalette::addTo(repeats, 1, error));
    EXPECT_NE(error.find("k_a"), std::string::npos) << error;

    Palette unknown;
    error.clear();
    EXPECT_FALSE(PatientPalette::addTo(unknown, 9, error));
    EXPECT_NE(error.find("picture set 9"), std::string::npos) << error;
}

// A manifest line that sets a layout number would shadow the table's: the shipped manifest
// sets none, and one that does is named.
TEST(PatientPaletteTest, NoManifestLineShadowsTheTable) {
    artgen::Manifest shipped;
    std::string error;
    ASSERT_TRUE(shipped.load(ART_MANIFEST, error)) << error;
    const auto shipping = PatientPalette::shadowingLines(shipped);
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(shipping.empty()) << shipping.front();

    const auto path = std::filesystem::temp_directory_path() / "patient_palette_manifest.txt";
    // The unnamed stream closes at the end of this statement, so the text is on disk before load
    // reads it. Only long counts as a layout number here; set=5 must not be reported.
    std::ofstream(path) << "images-mdpi/select/x.png  world/x.svg  set=5 long=1\n";
    artgen::Manifest shadowing;
    ASSERT_TRUE(shadowing.load(path.string(), error)) << error;
    const auto found = PatientPalette::shadowingLines(shadowing);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found.front().find(":1: long"), std::string::npos) << found.front();
    std::filesystem::remove(path);
}

// 0 stands for "not a patient palette". All that follows "patient" must be digits, and there must
// be at least one.
TEST(PatientPaletteTest, OnlyPatientPalettesNameAPictureSet) {
    const std::pair<std::string, int> cases[] = {
        {"patient1", 1}, {"patient7", 7},       {"patient12", 12}, {"patient", 0},
        {"world", 0},    {"patient_layout", 0}, {"patient1x", 0},
    };
    for (const auto& [name, set] : cases) {
        EXPECT_EQ(PatientPalette::pictureSetOf(name), set) << name;
    }
}

}  // namespace
