/*
 * Checks that patients 1 to 7 and the layout table agree: each patient is put on the floor, its
 * row is compared by number and positions, and the picture sets gathered on the way must be seven
 * different ones.
 */
#include <gtest/gtest.h>

#include <set>

#include "CharacterTestSupport.h"
#include "characters/PatientLayout.h"

namespace {

class PatientPlacementTest : public chartest::CharacterTest {};

TEST_F(PatientPlacementTest, EveryPatientWearsItsOwnRowOfTheTable) {
    std::set<int> sets;
    for (int character = 1; character <= 7; ++character) {
        AbstractCharacter* patient = enter(character);
        ASSERT_NE(patient, nullptr) << character;
        const PatientLayout& row = patient->layout();
        EXPECT_EQ(row.pictureSet, patient->characterNumber()) << character;
        // Comparing addresses shows that the patient uses the table's row itself, not a copy.
        EXPECT_EQ(&PatientLayout::forPatient(character), &row) << character;
        EXPECT_EQ(row.patientClass, character);
        sets.insert(row.pictureSet);
        EXPECT_EQ(patient->getSneezingPosition(), row.sneezing) << character;
        EXPECT_EQ(patient->getRash2Position(), row.rash2) << character;
    }
    EXPECT_EQ(sets.size(), 7u);
}

}  // namespace
