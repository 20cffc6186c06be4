// The heal sequence after a cure: the lights and chimes of a normal cure
// and of the last one, the room coming back, and cures handed over while a
// sequence plays.
#include <string>
#include <vector>

#include "ClinicTestSupport.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/HealSequence.h"
#include "clinic/ScrollMenuLayer.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "overlays/ResultLayer.h"
#include "zoom/CharacterZoomLayer.h"

namespace clinictest {
namespace {

// Pattern 2: a cold (disease 1) and a second complaint (disease 8).
constexpr int kTwoComplaints = 2;
// Pattern 0: only a cold.
constexpr int kOneComplaint = 0;

// Measures everything from the frame of the last handOver, so the expected times in the tests are
// absolute seconds on one clock and rounding does not add up from step to step.
class HealSequenceTest : public ClinicTest {
  protected:
    // Only sets the clear flag, on each condition with this id. The sequence starts separately,
    // through showHealLayer, so a test must call this first for the cure to count when the
    // sequence judges whether the game is cleared.
    void cure(int diseaseId) {
        for (const auto& condition :
             DataManager::shareDataManager()->getConditionDataManager()->getAllList()) {
            if (condition->getDiseaseId() == diseaseId) {
                condition->setClearFlag(true);
            }
        }
    }
    // Lists the lit lights in ascending order, so a result can be compared directly with a literal
    // such as {1, 2, 3}.
    std::vector<int> litLights() const {
        std::vector<int> lit;
        for (int n = 1; n <= 6; ++n) {
            if (room_->getLight(n)->isVisible()) {
                lit.push_back(n);
            }
        }
        return lit;
    }
    static long frame() { return static_cast<long>(engine::Director::instance().getFrameCount()); }
    // Steps to `seconds` after the last hand-over().
    void stepTo(double seconds) {
        // Steps the difference between the target frame and the current one. With a hand-over at
        // frame 600, stepTo(0.55) runs to frame 633 and a following stepTo(1.05) adds 30 more.
        // Times within a test must therefore rise.
        stepFrames(static_cast<int>(start_ + framesOf(seconds) - frame()));
    }
    void handOver() {
        // Taken before the call, so that second 0 is the frame in which the sequence is asked for.
        start_ = frame();
        room_->showHealLayer(true);
    }
    std::vector<ResultLayer*> cards() const {
        std::vector<ResultLayer*> found;
        for (engine::Node* node : findAllByType("ResultLayer")) {
            found.push_back(static_cast<ResultLayer*>(node));
        }
        return found;
    }

    long start_ = 0;
};

// Disease 8 stays uncured here, which makes this a normal cure rather than the last one. The test
// checks the locked room first, then the lights, then the two stages of the return: controls at
// 4.35 s, idle patient by 5.15 s.
TEST_F(HealSequenceTest, NormalCureLightsUpChimesAndPutsTheRoomBack) {
    enterRoom(1, kTwoComplaints);
    startExamination();
    cure(1);
    // Empties the sound log so that the chime counts below start from zero.
    clearAudio();
    handOver();
    HealSequence* heal = room_->getHealSequence();
    EXPECT_TRUE(heal->isRunning());
    EXPECT_TRUE(room_->getIsBusy());
    EXPECT_TRUE(room_->getHealBackground()->isVisible());
    EXPECT_FALSE(room_->getPauseMenu()->isTouchEnabled());
    EXPECT_FALSE(room_->getStethoscopeMenu()->isTouchEnabled());
    EXPECT_FALSE(room_->getToolMenu()->getIsToolsTouchable());
    EXPECT_FALSE(room_->getButtonControl()->getPMenu()->isTouchEnabled());
    EXPECT_TRUE(room_->getButtonControl()->getXRayBtn()->isVisible());
    EXPECT_FALSE(room_->getZoomView()->isVisible());
    EXPECT_FALSE(heal->getIsGameCleared());

    struct Moment {
        double at;
        std::vector<int> lit;
        int chimes;  // cure1..cure5 played so far
    };
    // Samples lie 0.05 s, or three frames, to either side of a change where the exact moment
    // matters: nothing is lit at 0.45 and light 1 is on at 0.55. The lights come on in rising
    // order, half a second apart, and go out from the highest down, faster than they came: 5 is
    // out by 3.55, and 4 and 3 follow by 3.95.
    const std::vector<Moment> timeline = {
        {0.45, {}, 0},
        {0.55, {1}, 1},
        {1.05, {1, 2}, 2},
        {2.05, {1, 2, 3, 4}, 4},
        {2.55, {1, 2, 3, 4, 5}, 5},
        {3.45, {1, 2, 3, 4, 5}, 5},
        {3.55, {1, 2, 3, 4}, 5},
        {3.95, {1, 2}, 5},
        {4.25, {}, 5},
    };
    for (const Moment& m : timeline) {
        stepTo(m.at);
        EXPECT_EQ(litLights(), m.lit) << "at " << m.at;
        // Adds up all five files since the log was cleared, so the total never falls while the
        // lights go out again.
        int chimes = 0;
        for (int n = 1; n <= 5; ++n) {
            chimes += timesPlayed("cure" + std::to_string(n) + ".ogg");
        }
        EXPECT_EQ(chimes, m.chimes) << "at " << m.at;
    }
    // These two sounds tell the endings apart: a normal cure plays cure6_2 and the last cure plays
    // cure6_1.
    EXPECT_EQ(timesPlayed("cure6_2.ogg"), 1);
    EXPECT_EQ(timesPlayed("cure6_1.ogg"), 0);

    // hiddenHealLayer at 4.3 s: the room is back, the patient says line 2.
    stepTo(4.35);
    EXPECT_FALSE(room_->getIsBusy());
    EXPECT_FALSE(room_->getHealBackground()->isVisible());
    EXPECT_TRUE(room_->getPauseMenu()->isTouchEnabled());
    EXPECT_TRUE(room_->getToolMenu()->getIsToolsTouchable());
    EXPECT_TRUE(room_->getButtonControl()->getPMenu()->isTouchEnabled());
    EXPECT_TRUE(room_->getZoomView()->isVisible());
    EXPECT_EQ(room_->getToolMenu()->getPartZoom(), 0);
    EXPECT_EQ(timesPlayed("chara1_2.ogg"), 1);
    EXPECT_TRUE(heal->isRunning()) << "until the patient stands idle again";
    EXPECT_FALSE(room_->getPatient()->getIsCharacterAnimated());
    stepTo(5.15);
    EXPECT_FALSE(heal->isRunning());
    EXPECT_TRUE(room_->getPatient()->getIsCharacterAnimated());
    EXPECT_EQ(heal->getSequenceCount(), 1);
    EXPECT_TRUE(cards().empty());
}

TEST_F(HealSequenceTest, LastCureEndsWithTheSixthLightTheThanksAndOneCard) {
    enterRoom(1, kOneComplaint);
    startExamination();
    cure(1);
    clearAudio();
    handOver();
    HealSequence* heal = room_->getHealSequence();
    EXPECT_TRUE(heal->getIsGameCleared());
    stepTo(2.95);
    EXPECT_EQ(litLights(), (std::vector<int>{1, 2, 3, 4, 5}));
    stepTo(3.05);
    EXPECT_EQ(litLights(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(timesPlayed("cure6_1.ogg"), 1);
    EXPECT_EQ(timesPlayed("cure6_2.ogg"), 0);
    EXPECT_FALSE(room_->getIsBusy()) << "between the lights and the card";
    // Not being busy does not mean the controls are back: touch stays off until the card arrives.
    EXPECT_FALSE(room_->getPauseMenu()->isTouchEnabled());
    stepTo(4.65);
    EXPECT_EQ(timesPlayed("chara1_7.ogg"), 0);
    stepTo(4.75);
    EXPECT_EQ(timesPlayed("chara1_7.ogg"), 1);
    stepTo(5.25);
    EXPECT_TRUE(cards().empty());
    stepTo(5.35);
    ASSERT_EQ(cards().size(), 1u);
    EXPECT_EQ(room_->getResultLayer(), cards()[0]);
    EXPECT_TRUE(room_->getIsBusy());
    // The lights stay on behind the card; the patient and the controls are gone.
    EXPECT_EQ(litLights(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(isShown(room_->getPatient()));
    EXPECT_FALSE(isShown(room_->getPauseMenu()));
    EXPECT_FALSE(isShown(room_->getMenuBar()));
    EXPECT_FALSE(isShown(room_->getToolMenu()));
    EXPECT_FALSE(isShown(room_->getButtonControl()));
    EXPECT_FALSE(room_->getButtonControl()->getPMenu()->isTouchEnabled());
    EXPECT_FALSE(isShown(room_->getStethoscopeMenu()));
    for (const auto& dot : room_->getPageDots()) {
        EXPECT_FALSE(isShown(dot.get()));
    }

    // Late hand-overs change nothing: no second sequence, no second card.
    room_->showHealLayer(true);
    room_->addResultPopup();
    // Long enough for a wrongly started second sequence to show itself: begun at 5.35 s, it would
    // have its card by 10.7 s.
    stepTo(12);
    EXPECT_EQ(heal->getSequenceCount(), 1);
    EXPECT_EQ(cards().size(), 1u);
    EXPECT_EQ(timesPlayed("cure1.ogg"), 1);
}

// A cure that arrives mid-sequence is held as pending and gets a full sequence of its own once the
// first has ended. The second one is judged afresh, and as both complaints are cured by then, it
// ends as the last cure.
TEST_F(HealSequenceTest, CureHandedOverDuringASequenceGetsItsOwnAfterwards) {
    enterRoom(1, kTwoComplaints);
    startExamination();
    cure(1);
    clearAudio();
    handOver();
    HealSequence* heal = room_->getHealSequence();
    stepTo(1.0);
    cure(8);
    // Calls the room directly instead of handOver, so start_ stays at the first hand-over and the
    // later times still count from there.
    room_->showHealLayer(true);  // e.g. a zoom-view cure while the lights run
    EXPECT_EQ(heal->getPendingCures(), 1);
    EXPECT_EQ(heal->getSequenceCount(), 1);
    EXPECT_FALSE(heal->getIsGameCleared()) << "judged when the first one started";
    stepTo(4.35);
    EXPECT_EQ(heal->getSequenceCount(), 1) << "not while the room comes back";
    EXPECT_FALSE(room_->getHealBackground()->isVisible());
    stepTo(5.15);
    EXPECT_EQ(heal->getSequenceCount(), 2);
    EXPECT_EQ(heal->getPendingCures(), 0);
    EXPECT_TRUE(heal->getIsGameCleared());
    EXPECT_TRUE(room_->getHealBackground()->isVisible());
    // The second sequence is already running at 5.15 s, so its card is due no later than 5.35 s
    // after that, at 10.5 s on the first clock.
    stepTo(5.15 + 5.35);
    EXPECT_EQ(cards().size(), 1u);
    // The first chime sounds once per sequence, while each ending sound occurs once: cure6_2 from
    // the first sequence, cure6_1 from the second.
    EXPECT_EQ(timesPlayed("cure1.ogg"), 2);
    EXPECT_EQ(timesPlayed("cure6_2.ogg"), 1);
    EXPECT_EQ(timesPlayed("cure6_1.ogg"), 1);
}

// A cure in a zoom view: the view goes away for the lights, and the room
// view comes back after them.
TEST_F(HealSequenceTest, CureInAZoomViewEndsInTheRoomView) {
    enterRoom(1, kTwoComplaints);
    startExamination();
    room_->zoomPartCharacter(ZoomPartMouth);
    // Asserted rather than expected, because without an open zoom view the checks after the
    // sequence would prove nothing about returning from one.
    ASSERT_EQ(room_->getToolMenu()->getPartZoom(), ZoomPartMouth);
    ASSERT_TRUE(room_->getIsZoomOpen());
    cure(1);
    handOver();
    EXPECT_FALSE(room_->getZoomView()->isVisible());
    EXPECT_TRUE(room_->getStethoscopeMenu()->isVisible()) << "back in place, without touch";
    EXPECT_FALSE(room_->getStethoscopeMenu()->isTouchEnabled());
    stepTo(5.15);
    EXPECT_TRUE(room_->getZoomView()->isVisible());
    // The zoom view node is visible in the plain room as well, so this flag and the part zoom show
    // that no body part is still open.
    EXPECT_FALSE(room_->getIsZoomOpen());
    EXPECT_EQ(room_->getToolMenu()->getPartZoom(), ZoomPartNone);
    EXPECT_TRUE(room_->getToolMenu()->getIsToolsTouchable());
    EXPECT_FALSE(room_->getHealBackground()->isVisible());
}

TEST_F(HealSequenceTest, ShowFalseOnlyPutsTheBackgroundAwayAndStartsNoLights) {
    enterRoom(1, kOneComplaint);
    startExamination();
    // Sets by hand the three things the call has to undo: the background, the stethoscope's lost
    // touch and the busy flag.
    room_->getHealBackground()->setVisible(true);
    room_->setStethoscopeTouch(false);
    room_->setIsBusy(true);
    clearAudio();
    room_->showHealLayer(false);
    EXPECT_FALSE(room_->getHealBackground()->isVisible());
    EXPECT_TRUE(room_->getStethoscopeMenu()->isTouchEnabled());
    EXPECT_FALSE(room_->getIsBusy());
    // Uses stepSeconds because no handOver has set start_ in this test. Six seconds outlast even
    // the longer sequence, whose card comes by 5.35 s.
    stepSeconds(6);
    EXPECT_TRUE(litLights().empty());
    EXPECT_EQ(room_->getHealSequence()->getSequenceCount(), 0);
    EXPECT_EQ(timesPlayed("cure1.ogg"), 0);
}

}  // namespace
}  // namespace clinictest
