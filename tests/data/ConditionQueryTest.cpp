/*
 * Checks the answers a ConditionDataManager gives about its complaints: temperature, note ids,
 * scene lists, face and mouth, eye and bone checks, heal matching and the all-cured test. Each
 * test writes its complaints as short literals, which become records in a new manager. Several
 * tests then cure records in place through getAllList and ask again, which works because the list
 * hands out the records themselves and not copies. No data files are read.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/ConditionDataManager.h"

namespace {

using datatest::Complaint;
using datatest::makeConditions;

class ConditionQueryTest : public datatest::DataTest {
  protected:
    // Each call makes a separate manager with its own new records, so two managers in one test
    // cannot affect each other. Tests keep the raw pointer and never delete it.
    ConditionDataManager* managerWith(const std::vector<Complaint>& complaints) {
        ConditionDataManager* manager = ConditionDataManager::create();
        manager->setCondition_list(makeConditions(complaints));
        return manager;
    }
};

struct ThermometerCase {
    const char* name;
    std::vector<Complaint> complaints;
    int expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case prints its name
// instead of a dump of bytes.
void PrintTo(const ThermometerCase& c, std::ostream* os) {
    *os << c.name;
}

class ThermometerTest : public ConditionQueryTest,
                        public ::testing::WithParamInterface<ThermometerCase> {};

// A lone value is held within 60 to 80: 30 gives 60 and 95 gives 80. The 40 of disease 9 comes
// through unraised, and it beats both disease 3 and the higher id 12. Without such a disease the
// lowest id decides, so 5 with 65 beats 12 with 70. Cured complaints do not count, and with none
// left the answer is 60.
TEST_P(ThermometerTest, ShowsTheLevelOfTheRightComplaint) {
    EXPECT_EQ(managerWith(GetParam().complaints)->getTemperature(), GetParam().expected);
}

// Complaint fields: disease, scene, temperature, cured.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThermometerTest,
    ::testing::Values(ThermometerCase{"FeverBeatsCold", {{1, 1, 60}, {7, 1, 80}}, 80},
                      ThermometerCase{"CuredFeverLeavesCold", {{1, 1, 60}, {7, 1, 80, true}}, 60},
                      ThermometerCase{"LowValueRaisedTo60", {{5, 2, 30}}, 60},
                      ThermometerCase{"HighValueCappedAt80", {{5, 2, 95}}, 80},
                      ThermometerCase{"EverythingCured", {{1, 1, 72, true}, {8, 3, 62, true}}, 60},
                      ThermometerCase{"EmptyList", {}, 60},
                      ThermometerCase{"LowestIdWithoutAbnormal", {{12, 6, 70}, {5, 2, 65}}, 65},
                      ThermometerCase{
                          "HighestIdWithAbnormalWins", {{3, 4, 80}, {9, 4, 40}, {12, 6, 70}}, 40},
                      ThermometerCase{"CuredAbnormalSkipped", {{3, 4, 80}, {9, 4, 40, true}}, 80}),
    [](const auto& info) { return std::string(info.param.name); });

// An id of 0 means no note and is left out. Here a gives 1, b gives 1 and 3, and c gives 6, so the
// repeated 1 stays in the result.
TEST_F(ConditionQueryTest, NoteListKeepsOrderAndRepeats) {
    Complaint a{1, 1, 60};
    a.note1Id = 1;
    Complaint b{2, 4, 60};
    b.note1Id = 1;
    b.note2Id = 3;
    Complaint c{8, 3, 60};
    c.note2Id = 6;  // a second item without a first one still counts
    EXPECT_EQ(managerWith({a, b, c})->getNoteList(), (std::vector<int>{1, 1, 3, 6}));
    EXPECT_TRUE(managerWith({})->getNoteList().empty());
}

TEST_F(ConditionQueryTest, ListWithSceneHoldsUncuredOfThatSceneInListOrder) {
    ConditionDataManager* manager =
        managerWith({{5, 2, 60, true}, {6, 2, 60}, {1, 1, 60}, {16, 1, 60}, {17, 1, 60, true}});
    // Of the two scene-2 records, 5 is cured and drops out, which leaves 6. The ASSERT on the size
    // ends the test before an index could run past a shorter list.
    const auto eyes = manager->getListWithScene(2);
    ASSERT_EQ(eyes.size(), 1u);
    EXPECT_EQ(eyes[0]->getDiseaseId(), 6);
    const auto room = manager->getListWithScene(1);
    ASSERT_EQ(room.size(), 2u);
    EXPECT_EQ(room[0]->getDiseaseId(), 1);
    EXPECT_EQ(room[1]->getDiseaseId(), 16);
    EXPECT_TRUE(manager->getListWithScene(3).empty());
    // The scene list shares the records: a cure through it shows in the manager.
    room[0]->setClearFlag(true);
    EXPECT_EQ(manager->getListWithScene(1).size(), 1u);
}

// One uncured complaint is enough to hold the game open, while an empty list counts as clear.
TEST_F(ConditionQueryTest, GameClearWhenAllCuredOrEmpty) {
    EXPECT_TRUE(managerWith({})->gameClearJudge());
    ConditionDataManager* manager = managerWith({{1, 1, 60}, {8, 3, 60, true}});
    EXPECT_FALSE(manager->gameClearJudge());
    manager->getAllList()[0]->setClearFlag(true);
    EXPECT_TRUE(manager->gameClearJudge());
}

// Curing from the highest id down hands the face over step by step: 9 gives face 2, 7 gives 4, 1
// gives 1. The mouth follows the same record, so the cold's mouth 2 shows only once 9 and 7 are
// cured. With nothing uncured the mouth falls back to 1.
TEST_F(ConditionQueryTest, FaceAndMouthFollowHighestUncuredDisease) {
    Complaint cold{1, 1, 72};
    cold.mouthId = 2;
    Complaint fever{7, 1, 80};
    fever.faceId = 4;
    Complaint lungs{9, 4, 80};
    lungs.faceId = 2;
    ConditionDataManager* manager = managerWith({cold, fever, lungs});
    EXPECT_EQ(manager->getFaceNo(), 2);
    EXPECT_EQ(manager->getMouthNo(), 1);  // the lungs' mouth comes first
    manager->getAllList()[2]->setClearFlag(true);
    EXPECT_EQ(manager->getFaceNo(), 4);
    manager->getAllList()[1]->setClearFlag(true);
    EXPECT_EQ(manager->getFaceNo(), 1);
    EXPECT_EQ(manager->getMouthNo(), 2);
    manager->getAllList()[0]->setClearFlag(true);
    EXPECT_EQ(manager->getMouthNo(), 1);
}

// checkKossetu reports the first uncured bone complaint in list order: 1 for disease 15, 2 for 14,
// 0 for neither. Disease 5 is cured here, so checkJyuketu is false.
TEST_F(ConditionQueryTest, EyeAndBoneChecksSeeOnlyUncured) {
    ConditionDataManager* manager = managerWith({{5, 2, 60, true}, {15, 6, 60}, {14, 5, 60}});
    EXPECT_FALSE(manager->checkJyuketu());
    EXPECT_FALSE(manager->checkMonomorai());
    EXPECT_EQ(manager->checkKossetu(), 1);  // 15 comes first in the list
    manager->getAllList()[1]->setClearFlag(true);
    EXPECT_EQ(manager->checkKossetu(), 2);
    manager->getAllList()[2]->setClearFlag(true);
    EXPECT_EQ(manager->checkKossetu(), 0);
    EXPECT_TRUE(managerWith({{6, 2, 60}})->checkMonomorai());
}

TEST_F(ConditionQueryTest, HealJudgeMatchesAllThreeIdsCuredOrNot) {
    ConditionDataManager* manager = ConditionDataManager::create();
    ConditionData* bite = ConditionData::create();
    // Built by hand because makeConditions leaves column 4 at zero, and healJudge compares it. The
    // call (5, 9, 27) matches column 6 (scene), column 4 and column 0 (disease). The last argument
    // does not change the result.
    const int columns[10] = {27, 1, 4, 0, 9, 62, 5, 0, 0, 1};
    bite->setColumns(columns);
    bite->setClearFlag(true);
    manager->setCondition_list({engine::RefPtr<ConditionData>(bite)});
    EXPECT_TRUE(manager->healJudge(5, 9, 27, false));
    EXPECT_TRUE(manager->healJudge(5, 9, 27, true));
    EXPECT_FALSE(manager->healJudge(6, 9, 27, false));
    EXPECT_FALSE(manager->healJudge(5, 10, 27, false));
    EXPECT_FALSE(manager->healJudge(5, 9, 28, false));
}

// compare is true when the first id is the larger, so sorting with it puts 12 before 3. Equal ids
// give false, as a strict ordering for a sort must.
TEST_F(ConditionQueryTest, CompareAndPatternHit) {
    engine::Array<ConditionData> two = makeConditions({{3, 4, 60}, {12, 6, 60}});
    EXPECT_TRUE(ConditionDataManager::compare(two[1].get(), two[0].get()));
    EXPECT_FALSE(ConditionDataManager::compare(two[0].get(), two[1].get()));
    EXPECT_FALSE(ConditionDataManager::compare(two[0].get(), two[0].get()));
    EXPECT_TRUE(ConditionDataManager::patternHitCheck({"3", "12"}, "12"));
    EXPECT_FALSE(ConditionDataManager::patternHitCheck({"3", "12"}, "1"));
    EXPECT_FALSE(ConditionDataManager::patternHitCheck({" 3"}, "3"));  // textual match
}

// The advice ids start non-zero so that the later zeros prove something. A wiped manager also
// passes gameClearJudge, so that answer alone does not tell a healed visit from an emptied one.
TEST_F(ConditionQueryTest, ClearAllEmptiesListAndAdvice) {
    ConditionDataManager* manager = managerWith({{1, 1, 60}});
    manager->setAdviceImgId(3);
    manager->setAdviceTxtId(4);
    manager->clearAll();
    EXPECT_TRUE(manager->getAllList().empty());
    EXPECT_EQ(manager->getAdviceImgId(), 0);
    EXPECT_EQ(manager->getAdviceTxtId(), 0);
    EXPECT_TRUE(manager->gameClearJudge());
}

}  // namespace
