/*
 * Tests the one shared DataManager: cleared-character flags, the state of a visit, stored volumes
 * and the state dump. A visit begins with initConditionManager, which draws new complaints and
 * fills a new note, and ends with resetAll, which keeps the character and the flags. The store
 * outlives each test, so the fixture resets it before and after. The fixed pattern index is static
 * as well, so tests that set it put it back to -1.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DataTestSupport.h"
#include "app/AbstractScene.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "data/MedicalNoteData.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"

namespace {

class DataManagerTest : public datatest::DataTest {
  protected:
    // Starts each test from the same store state with character 0 selected, which the dump test
    // relies on. The shipped resources must be in place before a test calls initConditionManager,
    // since the patterns and diseases come from data files.
    void SetUp() override {
        store = DataManager::shareDataManager();
        store->init();
        store->setCharSelected(static_cast<Character>(0));
        datatest::useShippedResources();
    }
    // The store is reset and its condition manager cleared first, so that whatever this hands to
    // the autorelease pool is released by the drain in the base TearDown.
    void TearDown() override {
        store->init();
        store->clearConditionManager();
        datatest::DataTest::TearDown();
    }
    // Takes a screen position from 1 to 7, not a character number; the two differ for characters 5
    // to 7.
    int flag(int position) const { return store->getCharClearFlag(position); }

    DataManager* store = nullptr;
};

TEST_F(DataManagerTest, OneInstanceStartingWithNothingCleared) {
    EXPECT_EQ(DataManager::shareDataManager(), store);
    EXPECT_FALSE(store->checkAllDone());
    for (int position = 1; position <= 7; ++position) {
        EXPECT_EQ(flag(position), 0);
    }
    // Covers the seven separately named getters, which the loop above does not reach because it
    // reads the flags by position.
    EXPECT_EQ(store->getCharClearFlag1() + store->getCharClearFlag2() + store->getCharClearFlag3() +
                  store->getCharClearFlag4() + store->getCharClearFlag5() +
                  store->getCharClearFlag6() + store->getCharClearFlag7(),
              0);
    EXPECT_FALSE(store->getIsXRay() || store->getIsClickXRay() || store->getIsCheckHealMoveXray() ||
                 store->getIsCheckMoving() || store->getIsAllowTouchScreen());
    EXPECT_EQ(store->getCharConditionStatus(), StatusNone);
}

struct FlagCase {
    int character;
    int position;  // 0: no flag changes
};

void PrintTo(const FlagCase& c, std::ostream* os) {
    *os << "character " << c.character;
}

class SaveCharacterFlagTest : public DataManagerTest,
                              public ::testing::WithParamInterface<FlagCase> {};

// Looks at all seven positions, so a save that sets a second flag fails as surely as one that sets
// the wrong flag. Position 0 matches none of them and therefore expects every flag to stay 0.
TEST_P(SaveCharacterFlagTest, SetsTheFlagOfTheScreenPosition) {
    store->saveCharacterFlag(GetParam().character);
    for (int position = 1; position <= 7; ++position) {
        EXPECT_EQ(flag(position), position == GetParam().position ? 1 : 0) << position;
    }
}

// Characters 1 to 4 stand at the position of their own number, while 5, 6 and 7 stand at 6, 7 and
// 5. The values 0, 8 and -1 are not characters and must change nothing.
INSTANTIATE_TEST_SUITE_P(Cases, SaveCharacterFlagTest,
                         ::testing::Values(FlagCase{Chara1, 1}, FlagCase{Chara2, 2},
                                           FlagCase{Chara3, 3}, FlagCase{Chara4, 4},
                                           FlagCase{Chara5, 6}, FlagCase{Chara6, 7},
                                           FlagCase{Chara7, 5}, FlagCase{0, 0}, FlagCase{8, 0},
                                           FlagCase{-1, 0}));

// checkAllDone is asked before each save, so it must be false with anything from none to six
// characters done and turn true only with the seventh.
TEST_F(DataManagerTest, AllSevenDoneThenClearedAgain) {
    for (int character = Chara1; character <= Chara7; ++character) {
        EXPECT_FALSE(store->checkAllDone());
        store->saveCharacterFlag(character);
    }
    EXPECT_TRUE(store->checkAllDone());
    store->clearAllCharacter();
    EXPECT_FALSE(store->checkAllDone());
    EXPECT_EQ(flag(5), 0);
}

// Going from character to position and back must return the same character, so no two characters
// can share a position. Positions outside 1 to 7 give 0, meaning nobody.
TEST_F(DataManagerTest, ScreenPositionTableRoundTrips) {
    for (int character = Chara1; character <= Chara7; ++character) {
        EXPECT_EQ(characterAtScreenPosition(characterScreenPosition(character)), character);
    }
    EXPECT_EQ(characterAtScreenPosition(5), Chara7);
    EXPECT_EQ(characterAtScreenPosition(0), 0);
    EXPECT_EQ(characterAtScreenPosition(8), 0);
}

// Every flag is first moved away from its default, so that the reset can be seen. The condition
// manager stays the same object and is only emptied, so pointers to it remain valid. The selected
// character and its cleared flag, at position 7 for character 6, survive.
TEST_F(DataManagerTest, ResetAllEndsTheVisitButKeepsTheRun) {
    store->initConditionManager();
    store->setCharSelected(Chara6);
    store->saveCharacterFlag(Chara6);
    store->setIsXRay(true);
    store->setIsClickXRay(true);
    store->setIsCheckHealMoveXray(true);
    store->setIsCheckMoving(true);
    store->setIsAllowTouchScreen(true);
    store->setCharConditionStatus(StatusBump);
    ConditionDataManager* conditions = store->getConditionDataManager();
    ASSERT_FALSE(conditions->getAllList().empty());

    store->resetAll();

    EXPECT_FALSE(store->getIsXRay() || store->getIsClickXRay() || store->getIsCheckHealMoveXray() ||
                 store->getIsCheckMoving() || store->getIsAllowTouchScreen());
    EXPECT_EQ(store->getCharConditionStatus(), StatusNone);
    EXPECT_EQ(store->getConditionDataManager(), conditions);
    EXPECT_TRUE(conditions->getAllList().empty());
    EXPECT_EQ(conditions->getAdviceImgId(), 0);
    EXPECT_EQ(store->getCharSelected(), Chara6);
    EXPECT_EQ(flag(7), 1);
}

TEST_F(DataManagerTest, EachVisitDrawsItsOwnRecordsAndFillsTheNote) {
    ConditionDataManager::setFixedPatternIndex(0);  // the shipped cold: sleep and gargle
    store->initConditionManager();
    ConditionDataManager* first = store->getConditionDataManager();
    MedicalNoteData* firstNote = store->getMedicalNoteData();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(firstNote, nullptr);
    // A 3 marks a complaint that has not been examined yet, here the cold in the nose. False for
    // sleep and rinsing marks the bad answers that belong to this pattern.
    EXPECT_EQ(firstNote->getNose(), 3);
    EXPECT_FALSE(firstNote->getSleep());
    EXPECT_FALSE(firstNote->getRinseMouth());
    EXPECT_TRUE(firstNote->getToothpaste());
    // Both heart values are 0 in a new note, so these minimums show that the ear results were
    // drawn along with the visit.
    EXPECT_GE(firstNote->getHeartTime(), 60);
    EXPECT_GE(firstNote->getHeartTimerImgNo(), 1);
    // Cured before the second draw of the same pattern. If the two visits shared records, the
    // second would start with its complaint already cured.
    first->getAllList()[0]->setClearFlag(true);

    store->initConditionManager();
    ConditionDataManager::setFixedPatternIndex(-1);
    ConditionDataManager* second = store->getConditionDataManager();
    EXPECT_NE(second, first);
    EXPECT_NE(store->getMedicalNoteData(), firstNote);
    EXPECT_FALSE(second->getAllList()[0]->getClearFlag());
    // The earlier visit's records stay usable for the scenes that still point at them.
    EXPECT_TRUE(first->getAllList()[0]->getClearFlag());
    EXPECT_EQ(firstNote->getNose(), 3);
}

TEST_F(DataManagerTest, EarlierVisitsLiveOnlyAsLongAsSomethingCanReachThem) {
    // Drains the pool after each draw because released objects may stay counted until then.
    auto visit = [this] {
        store->initConditionManager();
        engine::AutoreleasePool::instance().drain();
    };
    ConditionDataManager::setFixedPatternIndex(0);  // the same number of records each visit
    visit();
    visit();
    // The baseline is taken after two visits, so it already covers a visit that has replaced
    // another. Thirty more must leave the count exactly the same.
    const long steady = engine::Ref::liveObjectCount();
    for (int i = 0; i < 30; ++i) {
        visit();
    }
    EXPECT_EQ(engine::Ref::liveObjectCount(), steady);  // not one record more per visit

    // A scene alive when a visit is replaced keeps that visit's records.
    AbstractScene::pushSceneWithTransition(AbstractScene::create(), TransitionNone);
    // These pointers belong to the visit that is current while the scene is alive. Five more
    // visits replace it in the store, yet its complaint count and nose finding must still read the
    // same.
    ConditionDataManager* seen = store->getConditionDataManager();
    MedicalNoteData* seenNote = store->getMedicalNoteData();
    const int nose = seenNote->getNose();
    const size_t complaints = seen->getAllList().size();
    for (int i = 0; i < 5; ++i) {
        visit();
    }
    EXPECT_EQ(seen->getAllList().size(), complaints);
    EXPECT_EQ(seenNote->getNose(), nose);
    const long withScene = engine::Ref::liveObjectCount();
    // The scene list and the director must both let go of the scene before the drain; only then
    // can the count fall below the one taken with the scene alive.
    AbstractScene::clearSceneList();
    engine::Director::instance().reset();
    engine::AutoreleasePool::instance().drain();
    EXPECT_LT(engine::Ref::liveObjectCount(), withScene);
    ConditionDataManager::setFixedPatternIndex(-1);
}

TEST_F(DataManagerTest, VolumesAreStoredAsTextAndFlushed) {
    const auto file = std::filesystem::temp_directory_path() / "sw_data_test_settings.xml";
    // Removed up front so that the later existence check proves this test wrote the file. No flush
    // is called here: saving a volume must write the file by itself.
    std::filesystem::remove(file);
    auto& settings = engine::SettingsStore::instance();
    settings.setFilePath(file.string());
    store->saveBgmVolume(0.25f);
    store->saveSeVolume(1.0f);
    EXPECT_FLOAT_EQ(store->getBgmVolume(), 0.25f);
    EXPECT_FLOAT_EQ(store->getSeVolume(), 1.0f);
    // Numbers are stored in their shortest text form, so 1.0 is kept as 1 without a decimal part.
    EXPECT_EQ(settings.getString(DataManager::kBgmVolumeKey, ""), "0.25");
    EXPECT_EQ(settings.getString(DataManager::kSeVolumeKey, ""), "1");
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
}

TEST_F(DataManagerTest, DumpShowsTheStoreAndTheVisit) {
    nlohmann::json before = store->dumpState();
    EXPECT_EQ(before.at("charSelected"), 0);
    EXPECT_TRUE(before.at("conditions").empty());
    // Either form is accepted because the note may be null or may remain from an earlier visit.
    EXPECT_TRUE(before.at("note").is_null() || before.at("note").is_object());

    ConditionDataManager::setFixedPatternIndex(2);  // the shipped cold with tooth decay
    store->initConditionManager();
    // The index matters only while a visit is drawn, so it can be put back straight afterwards.
    ConditionDataManager::setFixedPatternIndex(-1);
    store->setCharSelected(Chara3);
    store->saveCharacterFlag(Chara7);
    store->setIsXRay(true);
    // Entry 0 is the cold and entry 1 the tooth decay. Curing it here, after the note was filled,
    // is why the dump below shows clear as true while the note still has 3 for the mouth.
    store->getConditionDataManager()->getAllList()[1]->setClearFlag(true);

    const nlohmann::json dump = store->dumpState();
    EXPECT_EQ(dump.at("charSelected"), 3);
    // Character 7 was saved, and its flag is number 5 because flags are numbered by screen
    // position.
    EXPECT_EQ(dump.at("charClearFlag5"), 1);
    EXPECT_EQ(dump.at("charClearFlag7"), 0);
    EXPECT_EQ(dump.at("isXRay"), true);
    for (const char* flagName :
         {"isClickXRay", "isCheckHealMoveXray", "isCheckMoving", "isAllowTouchScreen"}) {
        EXPECT_EQ(dump.at(flagName), false) << flagName;
    }
    EXPECT_EQ(dump.at("charConditionStatus"), 31);
    EXPECT_EQ(dump.at("adviceImgId"), 6);
    EXPECT_EQ(dump.at("adviceTxtId"), 6);
    ASSERT_EQ(dump.at("conditions").size(), 2u);
    const auto& decay = dump.at("conditions")[1];
    EXPECT_EQ(decay.at("diseaseId"), 8);
    EXPECT_EQ(decay.at("sceneId"), 3);
    EXPECT_EQ(decay.at("treatId"), 6);
    EXPECT_EQ(decay.at("clear"), true);
    for (const char* column :
         {"faceId", "note1Id", "note2Id", "temperature", "areaId", "xrayId", "mouthId"}) {
        EXPECT_TRUE(decay.contains(column)) << column;
    }
    EXPECT_EQ(dump.at("note").at("mouth"), 3);
    EXPECT_EQ(dump.at("note").at("toothpaste"), false);
}

}  // namespace
