// The medical note: its introduction timeline, the thermometer, putting it
// away and bringing it down, its pages and what they show.
#include <string>
#include <vector>

#include "ClinicTestSupport.h"
#include "clinic/ClinicRoomLayer.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "data/MedicalNoteData.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "overlays/NoteHeathPopupLayer.h"

namespace clinictest {
namespace {

using engine::Point;

// Drives the medical note frame by frame through a visit and compares what it shows with the
// visit's stored data. Tests enter the room, wait for the note, and then either stop at exact
// moments of its introduction or let startExamination run it to the end, after which the tab and
// arrows can be tapped. Stored findings reach the pages through seeCheckedList, so tests that
// change them call it before looking at icons. The note's state is checked together with the
// room's flags and menus, because the two must switch over together.
class MedicalNoteTest : public ClinicTest {
  protected:
    // Steps the note to `seconds` after it was created.
    void stepNoteTo(double seconds) {
        // The target is an absolute frame, so the frames already run are taken off and repeated
        // calls don't add up. Calls within a test must therefore go forward in time.
        stepFrames(kNoteFrame + framesOf(seconds) -
                   static_cast<int>(engine::Director::instance().getFrameCount()));
    }
    // The order here is the order in which the marks are drawn, and the mark test pairs it by
    // index with its times and places.
    static std::vector<bool> answers() {
        const MedicalNoteData* n = DataManager::shareDataManager()->getMedicalNoteData();
        return {n->getSleep(),   n->getMoisture(),   n->getTaste(),
                n->getWashing(), n->getRinseMouth(), n->getToothpaste()};
    }
    // The pages shown now, 1 to 4.
    std::vector<int> shownPages() const {
        std::vector<int> shown;
        // getPage counts from 1, unlike getCurrentPage, which counts from 0.
        for (int n = 1; n <= NoteHeathPopupLayer::kPageCount; ++n) {
            if (note_->getPage(n)->isVisible()) {
                shown.push_back(n);
            }
        }
        return shown;
    }
};

TEST_F(MedicalNoteTest, DropsDownAndMarksTheSixAnswersOnePencilStrokeEachThreeTenthsApart) {
    enterRoom(1, 3);
    ASSERT_NE(waitForNote(), nullptr);
    // The note starts far above the screen and must have come down to (0, 0) by the last mark.
    EXPECT_EQ(note_->getPosition(), Point(0, 1600));
    const std::vector<bool> good = answers();
    // Entry i of these times, of the places below and of the answers describes the same mark, so
    // the three lists must keep one order and length.
    const std::vector<double> markTimes = {1.3, 1.6, 1.9, 2.2, 2.5, 2.8};
    const std::vector<Point> places = {{122, 600}, {257, 600}, {122, 435},
                                       {257, 435}, {122, 270}, {257, 270}};
    clearAudio();
    for (size_t i = 0; i < markTimes.size(); ++i) {
        // Stopping one sixtieth of a second early and then stepping a single frame pins each mark
        // to its exact frame. For the first mark the stop is at about 1.283 s with no marks, and
        // one frame later there is one.
        stepNoteTo(markTimes[i] - 1.0 / 60);
        EXPECT_EQ(note_->getMarks().size(), i) << "before mark " << i;
        stepFrames(1);
        // This has to stop the test on failure, because the next line indexes the new mark.
        ASSERT_EQ(note_->getMarks().size(), i + 1) << "mark " << i;
        engine::Sprite* mark = note_->getMarks()[i].get();
        // Marks are children of page 1, so their own positions are relative to it; the places are
        // given in world coordinates.
        EXPECT_EQ(worldPosition(mark), places[i]) << "mark " << i;
        EXPECT_EQ(mark->getParent(), note_->getPage(1));
        EXPECT_EQ(mark->pictureName(), good[i] ? "dia_goodicon_1.png" : "dia_badicon_1.png");
        EXPECT_EQ(playedEffects().back(),
                  good[i] ? "5_pencil_maru_free.ogg" : "5_pencil_batsu_free.ogg");
    }
    EXPECT_EQ(note_->getPosition(), Point(0, 0));
}

TEST_F(MedicalNoteTest, BalloonComesUpEightPointOneSecondsAfterTheNote) {
    enterRoom();
    waitForNote();
    // The same one-frame bracket as for the marks: no balloon just before 8.1 s, and a balloon one
    // frame later.
    stepNoteTo(8.1 - 1.0 / 60);
    EXPECT_EQ(note_->getBalloon(), nullptr);
    stepFrames(1);
    ASSERT_NE(note_->getBalloon(), nullptr);
    EXPECT_EQ(note_->getBalloon()->getPosition(), Point(240, 400));
    EXPECT_EQ(note_->getBalloon()->pictureName(), "dia_baloon_1_en.png");
    // The room's controls stay off until the balloon is tapped.
    EXPECT_FALSE(note_->getNoteMenu()->isTouchEnabled());
    EXPECT_FALSE(room_->getPauseMenu()->isTouchEnabled());
}

// The pattern selects the condition the room is entered with, and the seed fixes the random
// overshoots, so a failing case can be repeated.
struct ThermometerCase {
    int pattern;
    long seed;
};

class ThermometerTest : public MedicalNoteTest,
                        public ::testing::WithParamInterface<ThermometerCase> {};

TEST_P(ThermometerTest, OvershootsThreeTimesAndSettlesAtExactlyTheTemperature) {
    enterRoom(1, GetParam().pattern);
    // Seeding comes after the room is entered and before the note appears, so draws made while
    // entering the room cannot shift the note's sequence.
    engine::Random::srand48(GetParam().seed);
    waitForNote();
    const int t = DataManager::shareDataManager()->getConditionDataManager()->getTemperature();
    engine::Sprite* column = note_->getThermometerColumn();
    // The column exists from the start but is flat, and it grows through its vertical scale.
    EXPECT_EQ(column->getScaleY(), 0);
    stepNoteTo(4.5);
    EXPECT_EQ(worldPosition(column), Point(365, 270));
    EXPECT_EQ(timesPlayed("6_taionkei.ogg"), 1);
    const auto& overshoot = note_->getOvershoots();
    // The swings alternate: the first and third end at or above the temperature by less than 20,
    // the second at or below it by less than 30. With a temperature of 60 that means 60 to below
    // 80, then above 30 to 60, then 60 to below 80 again.
    EXPECT_GE(overshoot[0], t);
    EXPECT_LT(overshoot[0], t + 20);
    EXPECT_LE(overshoot[1], t);
    EXPECT_GT(overshoot[1], t - 30);
    EXPECT_GE(overshoot[2], t);
    EXPECT_LT(overshoot[2], t + 20);
    for (int step = 0; step < 3; ++step) {
        // Each swing lasts 0.7 s, so the column is read at 5.2, 5.9 and 6.6 s, just as it reaches
        // each overshoot.
        stepNoteTo(4.5 + 0.7 * (step + 1));
        EXPECT_FLOAT_EQ(column->getScaleY(), overshoot[step] / 100.0f) << "step " << step;
    }
    stepNoteTo(4.5 + 2.8);
    // The fourth move ends at 7.3 s. The comparison is exact, unlike the tolerant one above, so no
    // rounding left over from the movement is accepted.
    EXPECT_EQ(column->getScaleY(), static_cast<float>(t) / 100);
    stepNoteTo(12);
    EXPECT_EQ(column->getScaleY(), static_cast<float>(t) / 100);
    // The column joins the list of marks after the six pencil strokes, so whatever walks that list
    // to hide the marks covers the thermometer too.
    EXPECT_EQ(note_->getMarks().back().get(), column);
}

INSTANTIATE_TEST_SUITE_P(Patterns, ThermometerTest,
                         ::testing::Values(ThermometerCase{0, 1}, ThermometerCase{3, 7},
                                           ThermometerCase{11, 42}, ThermometerCase{20, 1234}));

TEST_F(MedicalNoteTest, BalloonPutsTheSheetAwayAndHandsTheRoomItsControls) {
    enterRoom(4);
    waitForNote();
    EXPECT_TRUE(room_->getIsShowNote());
    startExamination();
    // This flag is true while the sheet is put away, the reverse of the room's getIsShowNote,
    // which is true while it is down.
    EXPECT_TRUE(note_->getIsCheckShowNote());
    EXPECT_EQ(note_->getPosition(), Point(0, 565));
    EXPECT_FALSE(note_->getPage(1)->isVisible());
    // Nothing of the sheet but the tab peeks in at the top.
    for (const auto& mark : note_->getMarks()) {
        EXPECT_FALSE(isShown(mark.get()));
    }
    EXPECT_FALSE(room_->getIsShowNote());
    EXPECT_TRUE(room_->getPauseMenu()->isTouchEnabled());
    EXPECT_TRUE(room_->getStethoscopeMenu()->isTouchEnabled());
    EXPECT_FALSE(room_->getIsFirstEnable());
    for (const auto& dot : room_->getPageDots()) {
        EXPECT_TRUE(dot->isVisible());
    }
    // The tab comes to full strength and the patient says it is ready.
    EXPECT_EQ(timesPlayed("chara4_2.ogg"), 1);
    // The tool menu may take touches a second after the sheet has gone.
    EXPECT_FALSE(DataManager::shareDataManager()->getIsAllowTouchScreen());
    // startExamination has already run part of that second, so 0.6 s more is enough.
    stepFrames(framesOf(0.6));
    EXPECT_TRUE(DataManager::shareDataManager()->getIsAllowTouchScreen());
}

TEST_F(MedicalNoteTest, StartingTheExaminationBeforeTheBalloonIsUpIsIgnored) {
    enterRoom(2);
    waitForNote();
    stepNoteTo(3.0);  // the marks are still going down
    ASSERT_EQ(note_->getBalloon(), nullptr);
    note_->setOptionNoteHeathPopup();  // used to crash: no balloon yet
    // Gives a wrongly started move time to show before the position is checked.
    stepFrames(framesOf(1.0));
    EXPECT_FALSE(note_->getIsCheckShowNote());
    EXPECT_EQ(note_->getPosition(), Point(0, 0));
    EXPECT_TRUE(room_->getIsShowNote());
    EXPECT_FALSE(room_->getPauseMenu()->isTouchEnabled());
    // The balloon still comes and still starts the examination.
    startExamination();
    EXPECT_TRUE(note_->getIsCheckShowNote());
    // The balloon is hidden after its tap but not destroyed, so getBalloon still returns it.
    EXPECT_FALSE(note_->getBalloon()->isVisible());
    EXPECT_TRUE(room_->getPauseMenu()->isTouchEnabled());
}

TEST_F(MedicalNoteTest, TabBringsTheSheetDownAndTakesThePauseButtonAwayThenGivesItBack) {
    enterRoom();
    startExamination();
    tapTab();
    EXPECT_FALSE(note_->getIsCheckShowNote());
    EXPECT_EQ(note_->getPosition(), Point(0, 0));
    EXPECT_EQ(shownPages(), std::vector<int>{1});
    EXPECT_TRUE(note_->getRightArrow()->isVisible());
    EXPECT_TRUE(room_->getIsShowNote());
    // With the sheet down, three separate locks must hold: the pause menu, the stethoscope menu
    // and the stored touch permission.
    EXPECT_FALSE(room_->getPauseMenu()->isTouchEnabled());
    EXPECT_FALSE(room_->getStethoscopeMenu()->isTouchEnabled());
    EXPECT_FALSE(DataManager::shareDataManager()->getIsAllowTouchScreen());

    tapTab();
    // The touch permission comes back later than the menus do, so the test waits longer than the
    // sheet's own move.
    stepFrames(framesOf(1.0));
    EXPECT_TRUE(note_->getIsCheckShowNote());
    EXPECT_EQ(note_->getPosition(), Point(0, 565));
    EXPECT_FALSE(room_->getIsShowNote());
    EXPECT_TRUE(room_->getPauseMenu()->isTouchEnabled());
    EXPECT_TRUE(room_->getStethoscopeMenu()->isTouchEnabled());
    EXPECT_TRUE(DataManager::shareDataManager()->getIsAllowTouchScreen());
}

TEST_F(MedicalNoteTest, ArrowsTurnThePagesRoundInBothDirections) {
    enterRoom();
    startExamination();
    tapTab();
    // Cleared after the tab was tapped, so that the count at the end holds just the eight page
    // turns.
    clearAudio();
    std::vector<int> forward;
    for (int i = 0; i < 4; ++i) {
        tapNode(note_->getRightArrow());
        // Exactly one page must show, which also makes the front() call below valid.
        ASSERT_EQ(shownPages().size(), 1u);
        forward.push_back(shownPages().front());
    }
    EXPECT_EQ(forward, (std::vector<int>{2, 3, 4, 1}));
    std::vector<int> backward;
    for (int i = 0; i < 4; ++i) {
        tapNode(note_->getLeftArrow());
        backward.push_back(shownPages().front());
    }
    EXPECT_EQ(backward, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(timesPlayed("7_page_free.ogg"), 8);
}

TEST_F(MedicalNoteTest, PuttingTheSheetAwayOnAnotherPageStartsOnTheInterviewNextTime) {
    enterRoom();
    startExamination();
    tapTab();
    tapNode(note_->getLeftArrow());
    // The index counts from 0, so 3 is page 4: going left from the first page wraps to the last.
    EXPECT_EQ(note_->getCurrentPage(), 3);
    tapTab();
    EXPECT_TRUE(shownPages().empty());
    tapTab();
    EXPECT_EQ(note_->getCurrentPage(), 0);
    EXPECT_EQ(shownPages(), std::vector<int>{1});
}

// Maps a stored value to the icon expected for it; the picture is compared only when the icon
// should be visible.
struct FindingCase {
    int value;
    bool shown;
    const char* picture;
};

class FindingsTest : public MedicalNoteTest, public ::testing::WithParamInterface<FindingCase> {};

TEST_P(FindingsTest, ShowsOnlyExaminedAreasWithTheirResult) {
    const FindingCase& c = GetParam();
    enterRoom();
    waitForNote();
    MedicalNoteData* data = DataManager::shareDataManager()->getMedicalNoteData();
    data->setMouth(c.value);   // page 2, second icon
    data->setGuts_x(c.value);  // page 3, last icon
    // The values were set after the note was built, so the icons have to be refreshed from the
    // data by hand.
    note_->seeCheckedList();
    // Pages count from 1 but icons from 0, so (2, 1) is the second icon of page 2.
    for (engine::Sprite* icon : {note_->getFindingIcon(2, 1), note_->getFindingIcon(3, 6)}) {
        EXPECT_EQ(icon->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(icon->pictureName(), c.picture);
        }
    }
}

// 0 shows the good icon and 2 the bad one, while 1 and 3 must leave the slot hidden.
INSTANTIATE_TEST_SUITE_P(Values, FindingsTest,
                         ::testing::Values(FindingCase{0, true, "dia_goodicon_2.png"},
                                           FindingCase{1, false, ""},
                                           FindingCase{2, true, "dia_badicon_2.png"},
                                           FindingCase{3, false, ""}));

TEST_F(MedicalNoteTest, FindingIconsSitOnTheirSlotsInTheirOrder) {
    enterRoom();
    waitForNote();
    // The slots follow the page's size; whole body, mouth, right arm on the
    // left, the rest on the right.
    const engine::Size page = note_->getPage(2)->getContentSize();
    const float w = page.width, h = page.height;
    // A page 460 wide and 570 high, for example, would put the first slot at about (124.3, 367.7).
    const std::vector<Point> slots = {{w / 3.7f, h / 1.55f},      {w / 3.7f, h / 1.95f + 5},
                                      {w / 3.7f, h / 2.6f + 5},   {w / 1.38f, h / 1.55f},
                                      {w / 1.38f, h / 1.95f + 5}, {w / 1.38f, h / 2.6f + 5},
                                      {w / 1.38f, h / 3.7f}};
    MedicalNoteData* data = DataManager::shareDataManager()->getMedicalNoteData();
    // Set in slot order with 0 and 2 alternating, so two neighbouring icons that changed places
    // would show the wrong pictures.
    data->setNose(0);
    data->setMouth(2);
    data->setRight_hand(0);
    data->setEye(2);
    data->setStomach(0);
    data->setLeft_hand(2);
    data->setGuts(0);
    note_->seeCheckedList();
    // The loop indexes slots, which has seven entries, so a larger kFindingCount needs more slots
    // here.
    for (int i = 0; i < NoteHeathPopupLayer::kFindingCount; ++i) {
        engine::Sprite* icon = note_->getFindingIcon(2, i);
        EXPECT_EQ(icon->getPosition(), slots[i]) << "icon " << i;
        EXPECT_EQ(icon->pictureName(), i % 2 == 0 ? "dia_goodicon_2.png" : "dia_badicon_2.png")
            << "icon " << i;
    }
}

TEST_F(MedicalNoteTest, StethoscopePageIsEmptyUntilTheStethoscopeWasUsed) {
    enterRoom();
    waitForNote();
    MedicalNoteData* data = DataManager::shareDataManager()->getMedicalNoteData();
    note_->seeCheckedList();
    EXPECT_FALSE(note_->getHeartbeat()->isVisible());
    EXPECT_FALSE(note_->getHeartRateLabel()->isVisible());

    // Both flags are set, but for the heart alone, which is why the head icon must stay hidden
    // below.
    data->setEarPhone(true);
    data->setEarHeartFlag(true);
    note_->seeCheckedList();
    EXPECT_TRUE(note_->getHeartbeat()->isVisible());
    // The picture follows the stored number: 2 would give dia_heatbeat2_1.png.
    EXPECT_EQ(note_->getHeartbeat()->pictureName(),
              "dia_heatbeat" + std::to_string(data->getHeartTimerImgNo()) + "_1.png");
    EXPECT_EQ(note_->getHeartRateLabel()->getString(), std::to_string(data->getHeartTime()));
    EXPECT_TRUE(note_->getHeartRateLabel()->isVisible());
    EXPECT_FALSE(note_->getHeadIcon()->isVisible());
    EXPECT_TRUE(note_->getHeartIcon()->isVisible());
}

}  // namespace
}  // namespace clinictest
