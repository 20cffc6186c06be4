// The walk to the X-ray corner and back: its timing from the room pictures,
// turning round mid-walk, the patient's bob, a cure held for the walk's end,
// a heal during the walk, and the heart beating once however often the
// X-ray look comes back.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "ToolMenuSupport.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/HealSequence.h"
#include "clinic/ScrollMenuLayer.h"
#include "clinic/XRayWalk.h"
#include "data/ConditionData.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "tools/AbstractItem.h"
#include "tools/RoomTreatment.h"
#include "tools/ToolCatalog.h"

namespace clinictest {
namespace {

using engine::Point;

constexpr int kColdPattern = 0;
constexpr int kNosebleedPattern = 19;
constexpr int kRashAndMorePattern = 27;  // a rash and a complaint of the zoom views
constexpr int kNosebleedAndArmPattern = 23;
constexpr double kTwoFrames = 2.0 / 60;

DataManager* store() {
    return DataManager::shareDataManager();
}

class XRayWalkTest : public ToolMenuTest {
  protected:
    // The idle animation moves the patient's parts, not the patient; the random
    // complaints only add sounds: examineWith leaves both as they are.
    ButtonControlLayer* buttons() const { return room_->getButtonControl(); }
    HealSequence* heal() const { return room_->getHealSequence(); }
    engine::Sprite* background() const { return room_->getRoomBackground(); }
    AbstractCharacter* patient() const { return room_->getPatient(); }
    void pressXRay() { tapNode(buttons()->getXRayBtn()); }

    // The way as the pictures give it: the room picture and the first
    // corner picture beside it.
    float roomWidth() const { return background()->getContentSize().width; }
    float cornerWidth() const { return room_->getXRayCorner(0)->getContentSize().width; }
    float a() const { return roomWidth() + cornerWidth() * 5 / 6; }
    float c() const { return roomWidth() - cornerWidth() * 6 / 5; }
    float home() const { return room_->getBackgroundHomePoint().x; }
    float corner() const { return home() - a(); }
    bool pastHalfWay(float x) const { return x <= home() - a() / 2; }
    // Seconds a walk takes from the room picture at x.
    double toCornerSeconds(float x) const {
        const float b = x - corner();
        return pastHalfWay(x) ? 0.1 + b / c() + 0.1 : (b - c()) / (a() - c()) * 3.5 + 0.5;
    }
    double backSeconds(float x) const {
        const float b = home() - x;
        return pastHalfWay(x) ? (b - a() + c()) / c() + 0.1 + 3.5 : b / (a() - c()) * 4;
    }

    bool inXRayLook() const {
        return patient()->getBodyChar()->pictureName() ==
               "chara" + std::to_string(room_->getCharacterId()) + "_body1_2.png";
    }
    // Steps frame by frame for `seconds`, calling `each` after every frame.
    void stepWatching(double seconds, const std::function<void()>& each) {
        for (int i = 0; i < framesOf(seconds); ++i) {
            stepFrames(1);
            each();
        }
    }
    void expectStandingStill() {
        EXPECT_EQ(patient()->getActionByTag(XRayWalk::kBobTag), nullptr);
        EXPECT_FLOAT_EQ(patient()->getPositionY(), room_->patientStandingHeight());
        EXPECT_TRUE(room_->getXRayWalk()->getIsWalkAllowed());
        EXPECT_FALSE(store()->getIsCheckMoving());
        EXPECT_FALSE(store()->getIsCheckHealMoveXray());
    }
    int heartbeats() const {
        return static_cast<int>(patient()->getHeartChar()->numberOfRunningActions());
    }

    // Picks the tool up with a real drag and holds it on the patient's mouth
    // (taken when it is placed: the patient bobs).
    void holdOnMouth(int code) {
        AbstractItem* item = tool(code);
        const int page = ToolCatalog::find(code)->page;
        if (page != menu()->getCurrentPage()) {
            tapDot(page);
        }
        pickUpAndDrag(item, Point(40, 600));
        RoomTreatment* treatment = menu()->getTreatment();
        const Point at = treatment->targetPoint(RoomTreatment::Target::Mouth) + Point(10, 0);
        AbstractItem* held = menu()->getDraggedItem();
        held->setPosition(held->getParent()->convertToNodeSpace(at));
        menu()->treatCharacter(at);
        const Point pixel = toPixels(at);
        touchUp(0, pixel.x, pixel.y);
    }
};

// There and back from the room: each leg takes the time the pictures give,
// the curtain sounds once a leg, the X-ray look is on only in the corner,
// and the patient stands at its height after each walk.
TEST_F(XRayWalkTest, ThereAndBackTakesItsTimeAndSwitchesTheLook) {
    LogCapture log;
    examineWith(1, kColdPattern);
    const float from = background()->getPositionX();
    ASSERT_FALSE(pastHalfWay(from));
    pressXRay();
    EXPECT_TRUE(store()->getIsCheckMoving());
    EXPECT_TRUE(store()->getIsClickXRay());
    EXPECT_NE(patient()->getActionByTag(XRayWalk::kBobTag), nullptr);
    const double there = toCornerSeconds(from);
    stepSeconds(there - kTwoFrames);
    EXPECT_GT(background()->getPositionX(), corner());
    EXPECT_FALSE(store()->getIsXRay());
    EXPECT_EQ(timesPlayed("14_curtain_free.ogg"), 1);
    stepSeconds(2 * kTwoFrames);
    EXPECT_FLOAT_EQ(background()->getPositionX(), corner());
    EXPECT_TRUE(store()->getIsXRay());
    EXPECT_TRUE(inXRayLook());
    EXPECT_TRUE(patient()->getHeartChar()->isVisible());
    EXPECT_EQ(buttons()->getXRayBtn()->pictureName(), ButtonControlLayer::xRayOnPicture());
    EXPECT_TRUE(buttons()->getPMenu()->isTouchEnabled());
    expectStandingStill();
    EXPECT_EQ(log.count("di toi cham tu"), 1u);

    const float back = background()->getPositionX();
    pressXRay();
    EXPECT_FALSE(store()->getIsXRay());
    stepSeconds(backSeconds(back) - kTwoFrames);
    EXPECT_LT(background()->getPositionX(), home());
    stepSeconds(2 * kTwoFrames);
    EXPECT_FLOAT_EQ(background()->getPositionX(), home());
    EXPECT_FLOAT_EQ(background()->getPositionY(), room_->getBackgroundHomePoint().y);
    EXPECT_FALSE(inXRayLook());
    EXPECT_FALSE(patient()->getHeartChar()->isVisible());
    EXPECT_EQ(heartbeats(), 0);
    EXPECT_EQ(timesPlayed("14_curtain_free.ogg"), 2);
    EXPECT_FALSE(store()->getIsClickXRay());
    expectStandingStill();
    EXPECT_EQ(log.count("di lui nhanh tu"), 1u);
}

// A press during a walk turns it round from where the room picture is: the
// look of the corner never comes on unless the last leg reaches it.
TEST_F(XRayWalkTest, APressMidWalkTurnsItRound) {
    struct Case {
        const char* name;
        std::vector<double> pressesAfter;  // seconds after the previous press
        const char* lastLog;
        bool endsInCorner;
    };
    const std::vector<Case> cases = {
        {"back before half way", {1.0}, "di lui cham", false},
        {"back after half way", {3.8}, "di lui nhanh tu", false},
        {"back, then on again", {3.8, 0.3}, "di toi nhanh", true},
        {"at once, twice", {0.05, 0.05}, "di toi cham tu", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        examineWith(1, kColdPattern);
        LogCapture log;
        bool xRaySeen = false;
        auto watch = [&] { xRaySeen = xRaySeen || store()->getIsXRay() || inXRayLook(); };
        pressXRay();
        for (double after : c.pressesAfter) {
            stepWatching(after, watch);
            log.clear();
            pressXRay();
        }
        const float from = background()->getPositionX();
        const double rest = c.endsInCorner ? toCornerSeconds(from) : backSeconds(from);
        EXPECT_EQ(log.count(c.lastLog), 1u);
        EXPECT_NE(patient()->getActionByTag(XRayWalk::kBobTag), nullptr) << "bobs on";
        stepWatching(rest - kTwoFrames, watch);
        EXPECT_FALSE(xRaySeen);
        EXPECT_TRUE(store()->getIsCheckMoving());
        stepSeconds(2 * kTwoFrames);
        EXPECT_FLOAT_EQ(background()->getPositionX(), c.endsInCorner ? corner() : home());
        EXPECT_EQ(store()->getIsXRay(), c.endsInCorner);
        EXPECT_EQ(inXRayLook(), c.endsInCorner);
        expectStandingStill();
    }
}

// The small patients bob less; every patient bobs from its standing height
// and ends on it.
TEST_F(XRayWalkTest, EachPatientBobsByItsHeight) {
    const float heights[] = {50, 50, 20, 50, 50, 20, 20};
    for (int character = 1; character <= 7; ++character) {
        SCOPED_TRACE(character);
        restart();
        examineWith(character, kColdPattern);
        const float standing = room_->patientStandingHeight();
        ASSERT_FLOAT_EQ(patient()->getPositionY(), standing);
        float lowest = standing;
        float highest = standing;
        pressXRay();
        stepWatching(toCornerSeconds(background()->getPositionX()) - kTwoFrames, [&] {
            lowest = std::min(lowest, patient()->getPositionY());
            highest = std::max(highest, patient()->getPositionY());
        });
        stepSeconds(2 * kTwoFrames);
        EXPECT_FLOAT_EQ(lowest, standing);
        EXPECT_NEAR(highest - standing, heights[character - 1], 0.01);
        EXPECT_FLOAT_EQ(room_->getXRayWalk()->bobHeight(), heights[character - 1]);
        expectStandingStill();
    }
}

// A cure found during the walk waits for its end and is healed then; paging
// the tool menu meanwhile does not pull the room picture back.
TEST_F(XRayWalkTest, ACureDuringTheWalkIsHealedWhenItEnds) {
    examineWith(1, kNosebleedPattern);
    const float from = background()->getPositionX();
    const double walk = toCornerSeconds(from);
    pressXRay();
    const double start = now();
    float lastX = from;
    bool onlyLeft = true;
    auto watch = [&] {
        onlyLeft = onlyLeft && background()->getPositionX() <= lastX;
        lastX = background()->getPositionX();
    };
    stepWatching(0.5, watch);
    holdOnMouth(ToolGauze);
    ConditionDataManager* conditions = store()->getConditionDataManager();
    EXPECT_TRUE(conditions->getListWithScene(1).empty()) << "the nosebleed is cured";
    EXPECT_TRUE(store()->getIsCheckHealMoveXray());
    stepWatching(walk - (now() - start) - kTwoFrames, watch);
    EXPECT_TRUE(onlyLeft) << "the room picture went back during the walk";
    EXPECT_EQ(heal()->getSequenceCount(), 0);
    stepSeconds(2 * kTwoFrames);
    EXPECT_EQ(heal()->getSequenceCount(), 1);
    EXPECT_TRUE(heal()->getIsGameCleared());
    EXPECT_FALSE(store()->getIsCheckHealMoveXray());
    stepSeconds(8);
    EXPECT_EQ(heal()->getSequenceCount(), 1);
    EXPECT_NE(room_->getResultLayer(), nullptr);
}

// A cure already on its way to the heal sequence when a short walk begins
// and ends is healed once, by its own hand-over.
TEST_F(XRayWalkTest, ACureFoundJustBeforeAShortWalkIsHealedOnce) {
    examineWith(1, kNosebleedAndArmPattern);
    holdOnMouth(ToolGauze);
    ASSERT_TRUE(store()->getIsCheckHealMoveXray()) << "the nosebleed is cured";
    pressXRay();
    stepSeconds(0.2);
    pressXRay();
    stepSeconds(1.0);
    EXPECT_FALSE(store()->getIsCheckMoving()) << "the short walk is over";
    EXPECT_EQ(heal()->getSequenceCount(), 0);
    stepSeconds(1.0);
    EXPECT_EQ(heal()->getSequenceCount(), 1);
    EXPECT_FALSE(heal()->getIsGameCleared());
    stepSeconds(6);
    EXPECT_EQ(heal()->getSequenceCount(), 1);
    EXPECT_EQ(heal()->getPendingCures(), 0);
}

// A heal during the walk (a cure in a zoom view) stops and frees every
// action of the patient, the bob too: the walk's end still finds the
// patient's bob by its tag, leaves the buttons still while the heal plays
// and stands the patient up.
TEST_F(XRayWalkTest, AHealDuringTheWalkKeepsTheButtonsStillAndTheWalkEnds) {
    examineWith(1, kRashAndMorePattern);
    const double walk = toCornerSeconds(background()->getPositionX());
    pressXRay();
    stepSeconds(walk - 0.5);
    room_->showHealLayer(true);
    EXPECT_EQ(patient()->getActionByTag(XRayWalk::kBobTag), nullptr);
    stepSeconds(0.5 + kTwoFrames);
    EXPECT_TRUE(store()->getIsXRay());
    EXPECT_TRUE(heal()->isRunning());
    EXPECT_FALSE(buttons()->getPMenu()->isTouchEnabled()) << "buttons answer mid-heal";
    expectStandingStill();
    stepSeconds(6);
    EXPECT_FALSE(heal()->isRunning());
    EXPECT_TRUE(buttons()->getPMenu()->isTouchEnabled());
}

// However often the X-ray look comes on (ten walks to the corner) and the
// heal sequence puts the patient back in its pose in it (three heals), the
// heart beats with one action.
TEST_F(XRayWalkTest, OneHeartbeatAfterTenSwitchesAndThreeHeals) {
    examineWith(1, kRashAndMorePattern);
    for (int walk = 0; walk < 10; ++walk) {
        if (walk > 0) {
            pressXRay();
            stepSeconds(backSeconds(background()->getPositionX()) + kTwoFrames);
            ASSERT_EQ(heartbeats(), 0);
        }
        pressXRay();
        stepSeconds(toCornerSeconds(background()->getPositionX()) + kTwoFrames);
        ASSERT_TRUE(inXRayLook());
        EXPECT_EQ(heartbeats(), 1);
    }
    for (int cure = 0; cure < 3; ++cure) {
        room_->showHealLayer(true);
        stepSeconds(6);
        ASSERT_FALSE(heal()->isRunning());
        ASSERT_TRUE(inXRayLook());
        EXPECT_EQ(heartbeats(), 1);
    }
    EXPECT_NE(patient()->getHeartChar()->getActionByTag(AbstractCharacter::kHeartbeatTag), nullptr);
}

}  // namespace
}  // namespace clinictest
