#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "CharacterTestSupport.h"
#include "characters/PatientLayout.h"

namespace {

using Palette = std::map<std::string, std::string>;

// The k_ lines of the art palette of a picture set.
Palette readLayoutKeys(int set) {
    Palette keys;
    std::ifstream in(std::string(PATIENT_PALETTE_DIR) + "/patient" + std::to_string(set) + ".txt");
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (line.rfind("k_", 0) == 0 && eq != std::string::npos) {
            keys[line.substr(2, eq - 2)] = line.substr(eq + 1);
        }
    }
    return keys;
}

std::string text(float value) {
    return std::to_string(static_cast<int>(value));
}

// Every palette key and the table's value for it.
std::map<std::string, std::string> tableKeys(const PatientLayout& l) {
    return {{"a", text(l.faceLift)},        {"b", text(l.hairLift)},
            {"c", text(l.longHairShift)},   {"d", text(l.mouthX)},
            {"e", text(l.mouthY)},          {"f", text(l.eyeLeftX)},
            {"g", text(l.eyeLeftY)},        {"h", text(l.eyeRightX)},
            {"i", text(l.eyeRightY)},       {"j", text(l.browLeftX)},
            {"k", text(l.browLeftY)},       {"l", text(l.browRightX)},
            {"m", text(l.browRightY)},      {"n", text(l.eyeWhitesDrop)},
            {"o", text(l.eyeWhitesHeight)}, {"p", text(l.closedLidLeft)},
            {"q", text(l.closedLidRight)},  {"r", text(l.heartDrop)},
            {"ox", text(l.overlayFace.x)},  {"oy", text(l.overlayFace.y)},
            {"sx", text(l.sneezing.x)},     {"sy", text(l.sneezing.y)},
            {"bx", text(l.swollen.x)},      {"by", text(l.swollen.y)}};
}

TEST(PatientLayoutTest, TheArtPalettesRepeatTheTableExactly) {
    for (const PatientLayout& layout : PatientLayout::all()) {
        Palette palette = readLayoutKeys(layout.pictureSet);
        ASSERT_FALSE(palette.empty()) << "no palette for picture set " << layout.pictureSet;
        std::map<std::string, std::string> table = tableKeys(layout);
        for (const auto& [key, value] : palette) {
            ASSERT_TRUE(table.count(key)) << "patient" << layout.pictureSet << ".txt: k_" << key
                                          << " is in no column of PatientLayout";
            EXPECT_EQ(value, table[key]) << "patient" << layout.pictureSet << ".txt: k_" << key;
        }
        EXPECT_EQ(palette.size(), table.size()) << "patient" << layout.pictureSet << ".txt";
    }
}

class PatientPlacementTest : public chartest::CharacterTest {};

TEST_F(PatientPlacementTest, EveryPatientWearsItsOwnRowOfTheTable) {
    std::set<int> sets;
    for (int character = 1; character <= 7; ++character) {
        AbstractCharacter* patient = enter(character);
        ASSERT_NE(patient, nullptr) << character;
        const PatientLayout& row = patient->layout();
        EXPECT_EQ(row.pictureSet, patient->characterNumber()) << character;
        sets.insert(row.pictureSet);
        EXPECT_EQ(patient->getSneezingPosition(), row.sneezing) << character;
        EXPECT_EQ(patient->getRash2Position(), row.rash2) << character;
    }
    EXPECT_EQ(sets.size(), 7u);
}

}  // namespace
