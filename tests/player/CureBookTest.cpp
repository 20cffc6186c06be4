// The player's cure table against the game's own tables: every complaint the
// game can draw has a row, in the view the complaint is treated in, and the
// rows the player plays in the room view name a tool the room treats that
// complaint with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CureBook.h"
#include "PackagedTree.h"
#include "data/ConditionDataManager.h"
#include "data/DiseaseRow.h"
#include "engine/io/FileUtils.h"
#include "tools/RoomTreatment.h"

namespace {

// Zero-based positions in a disease row's columns.
constexpr int kSceneColumn = 6;
constexpr int kXRayColumn = 8;

class CureBookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils::instance().reset();
        PackagedTree::use();
    }
};

// Turns a scene number from the disease table into the view expected for it. Scenes 0 and 1 both
// mean the room. Clamping keeps the index inside the array: -1 is treated as 0, and 9 as 6, the
// right arm.
CureBook::View viewOfScene(int scene) {
    static const CureBook::View kViews[] = {CureBook::View::Room,    CureBook::View::Room,
                                            CureBook::View::Eyes,    CureBook::View::Mouth,
                                            CureBook::View::Body,    CureBook::View::LeftArm,
                                            CureBook::View::RightArm};
    return kViews[std::clamp(scene, 0, 6)];
}

TEST_F(CureBookTest, EveryComplaintHasARowInItsOwnView) {
    const auto rows = DiseaseRow::readAll(ConditionDataManager::kDiseaseFile);
    // Pins the table size, so that a table that failed to load cannot pass by skipping the loop.
    ASSERT_EQ(rows.size(), 30u);
    for (const DiseaseRow& row : rows) {
        const int id = row.columns[0];
        const CureBook::Entry* entry = CureBook::find(id);
        // Stops the test here, because the checks below dereference the entry.
        ASSERT_NE(entry, nullptr) << "complaint " << id;
        EXPECT_EQ(entry->view, viewOfScene(row.columns[kSceneColumn])) << "complaint " << id;
        // A complaint with 1 in this column must be treated in a close-up view, not in the room.
        if (row.columns[kXRayColumn] == 1) {
            EXPECT_NE(entry->view, CureBook::View::Room) << "complaint " << id;
        }
        // The reason is read only for entries that are not playable, so only those need one.
        EXPECT_TRUE(entry->playable || std::string(entry->reason).size() > 0)
            << "complaint " << id << " is left out without a reason";
    }
}

// Goes the other way from the test above: it starts from the player's entries and looks up each
// room entry's tool in the treatment rules. Entries marked as not playable are checked too.
TEST_F(CureBookTest, RoomRowsUseTheToolTheRoomCuresWith) {
    for (const CureBook::Entry& entry : CureBook::entries()) {
        if (entry.view != CureBook::View::Room) {
            continue;
        }
        const RoomTreatment::Rule* rule = RoomTreatment::ruleFor(entry.tool);
        ASSERT_NE(rule, nullptr) << "complaint " << entry.complaint;
        EXPECT_TRUE(std::find(rule->cures.begin(), rule->cures.end(), entry.complaint) !=
                    rule->cures.end())
            << "complaint " << entry.complaint << " tool " << entry.tool;
    }
}

TEST_F(CureBookTest, APatternIsPlayedOnlyWhenEveryComplaintIs) {
    struct Case {
        int pattern;
        bool played;
        const char* why;  // part of the reason when not played
    };
    const Case cases[] = {
        {0, true, ""},
        {17, true, ""},
        {38, true, ""},
        {44, false, "not in the pattern table"},
        {-1, false, "not in the pattern table"},
    };
    // With 44 patterns the valid numbers are 0 to 43, so the cases 44 and -1 lie just outside
    // either end.
    ASSERT_EQ(CureBook::patternCount(), 44);
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(CureBook::canPlayPattern(c.pattern, why), c.played) << c.pattern;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.pattern << ": " << why;
    }
}

}  // namespace
