// The tool menu in the room: paging by finger and by the dots, picking a
// tool up and letting it go, and the touch keeping working after a cancel,
// a scene change or a storm of other fingers.
#include <string>
#include <vector>

#include "ToolMenuSupport.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/ScrollMenuLayer.h"
#include "data/DataManager.h"
#include "engine/actions/ActionManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tools/AbstractItem.h"
#include "tools/ToolCatalog.h"

namespace clinictest {
namespace {

using engine::Point;

std::string litDotPicture(int tag, int page) {
    return tag == page - 1 ? "small_menu_button.png" : "small_menu_button_blur.png";
}

void expectOnPage(ScrollMenuLayer* menu, ClinicRoomLayer* room, int page) {
    EXPECT_EQ(menu->getCurrentPage(), page);
    EXPECT_EQ(menu->getPosition(), Point(menu->pageX(page), 0)) << "the pages rest on a page";
    for (const auto& dot : room->getPageDots()) {
        EXPECT_EQ(dot->pictureName(), litDotPicture(dot->getTag(), page))
            << "dot " << dot->getTag();
    }
}

TEST_F(ToolMenuTest, IntroWaitsOnTheLastPageAndBouncesToTheFirstWhenTheNoteIsPutAway) {
    enterRoom();
    const float home = room_->getBackgroundHomePoint().x;
    stepFrames(framesOf(1.0));
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(menu()->getCurrentPage(), 4);
    EXPECT_EQ(menu()->getPositionX(), menu()->pageX(4));
    EXPECT_EQ(room_->getRoomBackground()->getPositionX(), home - 40);

    startExamination();
    stepFrames(framesOf(1.5));
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_TRUE(menu()->getIsToolsTouchable());
    expectOnPage(menu(), room_, 1);
    EXPECT_EQ(room_->getRoomBackground()->getPositionX(), home - 10);
    EXPECT_FALSE(room_->getIsMenuIntroPending());
}

struct SlideCase {
    const char* name;
    int startPage;
    float dx;
    int endPage;
};

class PagingTest : public ToolMenuTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(PagingTest, ThirdOfThePageStaysOnePointMoreMovesWithinTheFourPages) {
    const SlideCase& c = GetParam();
    examine();
    if (c.startPage != 1) {
        tapDot(c.startPage);
    }
    const float background = room_->getRoomBackground()->getPositionX();
    slide(c.dx < 0 ? 420 : 60, c.dx);
    stepFrames(framesOf(0.7));
    expectOnPage(menu(), room_, c.endPage);
    EXPECT_EQ(room_->getRoomBackground()->getPositionX(),
              background - 10.0f * static_cast<float>(c.endPage - c.startPage));
}

INSTANTIATE_TEST_SUITE_P(Slides, PagingTest,
                         ::testing::Values(SlideCase{"ThirdLeftStays", 1, -160, 1},
                                           SlideCase{"OnePointMoreLeftMoves", 1, -161, 2},
                                           SlideCase{"ThirdRightStays", 2, 160, 2},
                                           SlideCase{"OnePointMoreRightMoves", 2, 161, 1},
                                           SlideCase{"NeverPastTheLastPage", 4, -300, 4},
                                           SlideCase{"NeverBeforeTheFirstPage", 1, 300, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolMenuTest, BounceBackAfterAPageStepLeavesTheRoomWhereItIs) {
    examine();
    slide(420, -200);
    stepFrames(framesOf(0.7));
    ASSERT_EQ(menu()->getCurrentPage(), 2);
    const float background = room_->getRoomBackground()->getPositionX();
    slide(420, -50);
    stepFrames(framesOf(0.7));
    expectOnPage(menu(), room_, 2);
    EXPECT_EQ(room_->getRoomBackground()->getPositionX(), background);
}

struct DotCase {
    const char* name;
    int startPage;
    int dotPage;
    float backgroundDx;
};

class DotTapTest : public ToolMenuTest, public ::testing::WithParamInterface<DotCase> {};

TEST_P(DotTapTest, ADotShowsItsPageAndSlidesTheRoomTenPointsAPage) {
    const DotCase& c = GetParam();
    examine();
    if (c.startPage != 1) {
        tapDot(c.startPage);
    }
    const float background = room_->getRoomBackground()->getPositionX();
    tapDot(c.dotPage);
    expectOnPage(menu(), room_, c.dotPage);
    EXPECT_EQ(room_->getRoomBackground()->getPositionX(), background + c.backgroundDx);
}

INSTANTIATE_TEST_SUITE_P(Dots, DotTapTest,
                         ::testing::Values(DotCase{"FirstDotOnTheFirstPageDoesNothing", 1, 1, 0},
                                           DotCase{"LastDotFromTheFirstPage", 1, 4, -30},
                                           DotCase{"SecondDotFromTheThirdPage", 3, 2, 10},
                                           DotCase{"FirstDotFromTheLastPage", 4, 1, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ThresholdCase {
    float distance;
    double seconds;
    bool drags;
};

class DragThresholdTest : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(DragThresholdTest, MoreThanFortyPointsOrMoreThan150MillisecondsIsADrag) {
    const ThresholdCase& c = GetParam();
    // The distance is measured along a diagonal, as fingers move.
    const Point start(100, 100);
    const Point now = start + Point(c.distance * 0.6f, c.distance * 0.8f);
    EXPECT_EQ(ScrollMenuLayer::isPastDragThreshold(start, now, c.seconds), c.drags);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, DragThresholdTest,
    ::testing::Values(ThresholdCase{39, 0.01, false}, ThresholdCase{40, 0.01, false},
                      ThresholdCase{41, 0.01, true}, ThresholdCase{0, 0.149, false},
                      ThresholdCase{0, 0.150, false}, ThresholdCase{0, 9.0 / 60.0, false},
                      ThresholdCase{0, 0.151, true}, ThresholdCase{0, 10.0 / 60.0, true}));

struct FingerCase {
    const char* name;
    float rise;      // pixels straight up from the grab point
    int waitFrames;  // between the touch-down and the move
    bool picksUp;
};

class FingerThresholdTest : public ToolMenuTest,
                            public ::testing::WithParamInterface<FingerCase> {};

TEST_P(FingerThresholdTest, ToolTakesItsHeldPictureOnlyOnceTheFingerDrags) {
    const FingerCase& c = GetParam();
    examine();
    AbstractItem* medicine = tool(ToolMedicine);
    const Point at = grabPixel(medicine);
    touchDown(0, at.x, at.y);
    stepFrames(c.waitFrames);
    touchMove(0, at.x, at.y - c.rise);
    EXPECT_EQ(menu()->getIsMoved(), c.picksUp);
    EXPECT_EQ(medicine->pictureName(), c.picksUp ? "dia_img_Treat1_2.png" : "dia_img_Treat1_1.png");
    EXPECT_EQ(timesPlayed("10_item_select.ogg"), c.picksUp ? 1 : 0);
    touchUp(0, at.x, at.y - c.rise);
    stepFrames(framesOf(1.0));
    EXPECT_TRUE(isAtRest(medicine));
}

INSTANTIATE_TEST_SUITE_P(Fingers, FingerThresholdTest,
                         ::testing::Values(FingerCase{"FortyPointsAtOnceIsNoDrag", 40, 0, false},
                                           FingerCase{"FortyOnePointsAtOnceIsADrag", 41, 0, true},
                                           FingerCase{"OnePointAfterAHalfSecondIsADrag", 1, 30,
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolMenuTest, AQuickTouchOnAToolOnlyPulsesIt) {
    examine();
    AbstractItem* antiseptic = tool(ToolAntiseptic);
    const Point at = grabPixel(antiseptic);
    touchDown(0, at.x, at.y);
    touchUp(0, at.x, at.y);
    EXPECT_TRUE(menu()->getMoveFlag());
    EXPECT_EQ(menu()->getDraggedItem(), antiseptic);
    stepFrames(framesOf(0.2) + framesOf(0.125) - 2);
    EXPECT_GT(antiseptic->getScale(), 1.1f);
    stepFrames(framesOf(0.2));
    EXPECT_TRUE(isAtRest(antiseptic));
    EXPECT_EQ(menu()->getCurrentPage(), 1);
}

class EveryToolTest : public ToolMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryToolTest, PickedUpDraggedOverThePatientAndLetGoItFliesBackToItsSlot) {
    const int code = GetParam();
    const ToolInfo* info = ToolCatalog::find(code);
    examine();
    if (info->page != 1) {
        tapDot(info->page);
    }
    AbstractItem* item = tool(code);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTag(), code);
    clearAudio();
    // Beside the patient's legs: far enough from every place a tool treats
    // (the ice bag reaches 256 points from the top of the head), so every
    // tool only flies back.
    const Point beside(40, 600);
    pickUpAndDrag(item, beside);
    EXPECT_EQ(menu()->getDraggedItem(), item);
    EXPECT_EQ(item->pictureName(), info->heldPicture);
    // The tool is aimed above the finger, never under it.
    const Point finger = toPixels(worldPositionOf(item));
    EXPECT_NEAR(finger.x, beside.x, 1.0f);
    EXPECT_LT(finger.y, beside.y);
    EXPECT_EQ(timesPlayed("10_item_select.ogg"), 1);

    touchUp(0, beside.x, beside.y);
    EXPECT_EQ(menu()->getDraggedItem(), nullptr);
    EXPECT_FALSE(menu()->isTouchBusy());
    EXPECT_TRUE(item->getIsRunBack());
    stepFrames(framesOf(0.2 + 0.5) + 1);
    EXPECT_TRUE(isAtRest(item));
    EXPECT_EQ(timesPlayed("18_toilet.ogg"), code == ToolToilet ? 1 : 0)
        << "only the toilet flushes when it comes back";
    expectOnPage(menu(), room_, info->page);
}

INSTANTIATE_TEST_SUITE_P(Tools, EveryToolTest, ::testing::Range(1, 13), [](const auto& info) {
    return std::string(ToolCatalog::find(info.param)->className);
});

enum class Interruption { Cancel, SceneCoversTheRoom, ToolsSwitchedOff };

struct RecoveryCase {
    const char* name;
    Interruption interruption;
};

class RecoveryTest : public ToolMenuTest, public ::testing::WithParamInterface<RecoveryCase> {
  protected:
    void interrupt(Interruption how, Point finger) {
        switch (how) {
            case Interruption::Cancel:
                touchCancel(0);
                break;
            case Interruption::SceneCoversTheRoom: {
                engine::Director::instance().pushScene(engine::Scene::create());
                stepFrames(2);
                touchUp(0, finger.x, finger.y);
                engine::Director::instance().popScene();
                stepFrames(2);
                break;
            }
            case Interruption::ToolsSwitchedOff:
                menu()->disableTouch(false);
                touchUp(0, finger.x, finger.y);
                menu()->disableTouch(true);
                break;
        }
    }
};

TEST_P(RecoveryTest, AToolLetGoWithoutATouchEndFliesBackAndTheNextDragWorks) {
    examine();
    AbstractItem* medicine = tool(ToolMedicine);
    const Point finger(240, 420);
    pickUpAndDrag(medicine, finger);
    ASSERT_EQ(medicine->pictureName(), "dia_img_Treat1_2.png");

    interrupt(GetParam().interruption, finger);
    EXPECT_FALSE(menu()->isTouchBusy());
    EXPECT_EQ(menu()->getDraggedItem(), nullptr);
    stepFrames(framesOf(1.0));
    EXPECT_TRUE(isAtRest(medicine));

    AbstractItem* toilet = tool(ToolToilet);
    pickUpAndDrag(toilet, finger);
    EXPECT_EQ(menu()->getDraggedItem(), toilet);
    EXPECT_EQ(toilet->pictureName(), "dia_img_Treat3_2.png");
    touchUp(0, finger.x, finger.y);
    stepFrames(framesOf(1.0));
    EXPECT_TRUE(isAtRest(toilet));
    EXPECT_TRUE(isAtRest(medicine));
}

TEST_P(RecoveryTest, ASlideLetGoWithoutATouchEndSettlesOnItsPage) {
    examine();
    touchDown(0, 420, kFaceY);
    touchMove(0, 360, kFaceY);
    touchMove(0, 300, kFaceY);
    ASSERT_EQ(menu()->getPositionX(), menu()->pageX(1) - 120);
    interrupt(GetParam().interruption, Point(300, kFaceY));
    stepFrames(framesOf(0.7));
    EXPECT_EQ(menu()->getPosition(), Point(menu()->pageX(1), 0));
    EXPECT_EQ(menu()->getCurrentPage(), 1);
    slide(420, -200);
    stepFrames(framesOf(0.7));
    EXPECT_EQ(menu()->getCurrentPage(), 2) << "the pages slide again";
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, RecoveryTest,
    ::testing::Values(RecoveryCase{"Cancel", Interruption::Cancel},
                      RecoveryCase{"SceneCoversTheRoom", Interruption::SceneCoversTheRoom},
                      RecoveryCase{"ToolsSwitchedOff", Interruption::ToolsSwitchedOff}),
    [](const auto& info) { return std::string(info.param.name); });

struct EndCase {
    const char* name;
    bool arrowShown;  // the arm zoom's scroll arrow
    bool touchAllowed;
};

class SlideEndTest : public ToolMenuTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SlideEndTest, EverySlideEndsOnAPage) {
    const EndCase& c = GetParam();
    examine();
    engine::Sprite* arrow = engine::Sprite::create("small_menu_button.png");
    room_->addChild(arrow);
    arrow->setPosition(400, 700);
    if (c.arrowShown) {
        menu()->setArrow(arrow);
    }
    DataManager::shareDataManager()->setIsAllowTouchScreen(c.touchAllowed);
    slide(420, -100);
    stepFrames(framesOf(0.7));
    EXPECT_EQ(menu()->getPosition(), Point(menu()->pageX(1), 0));
    EXPECT_EQ(menu()->getCurrentPage(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, SlideEndTest,
                         ::testing::Values(EndCase{"ArmZoomArrow", true, true},
                                           EndCase{"TouchNotAllowedYet", false, false},
                                           EndCase{"RoomView", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolMenuTest, TapStormDuringADragLeavesTheDragAndThePagesAlone) {
    examine();
    engine::TouchDispatcher& touches = engine::Director::instance().getTouchDispatcher();
    AbstractItem* medicine = tool(ToolMedicine);
    pickUpAndDrag(medicine, Point(240, 420));
    std::vector<Point> targets = {grabPixel(tool(ToolAntiseptic)), grabPixel(tool(ToolToilet)),
                                  Point(240, kFaceY)};
    for (const auto& dot : room_->getPageDots()) {
        const engine::Rect box = worldBox(dot.get());
        targets.push_back(toPixels(Point(box.getMidX(), box.getMidY())));
    }
    for (int round = 0; round < 6; ++round) {
        int id = 1;
        for (const Point& at : targets) {
            touches.injectBegan(id, at);
            touches.injectEnded(id, at);
            ++id;
        }
        touchMove(0, 240 + static_cast<float>(round) * 10, 420);
        EXPECT_EQ(menu()->getDraggedItem(), medicine) << "round " << round;
    }
    EXPECT_EQ(medicine->pictureName(), "dia_img_Treat1_2.png");
    touchUp(0, 290, 420);
    stepFrames(framesOf(1.0));
    expectOnPage(menu(), room_, 1);
    EXPECT_TRUE(isAtRest(medicine));
    EXPECT_TRUE(isAtRest(tool(ToolAntiseptic)));

    pickUpAndDrag(tool(ToolToilet), Point(240, 420));
    EXPECT_EQ(menu()->getDraggedItem(), tool(ToolToilet)) << "the next drag works";
}

TEST_F(ToolMenuTest, LeavingTheRoomForGoodMidDragLeavesNothingRunning) {
    examine();
    pickUpAndDrag(tool(ToolToilet), Point(240, 420));
    room_ = nullptr;
    engine::Director::instance().replaceScene(engine::Scene::create());
    scene_ = nullptr;
    stepFrames(framesOf(2.0));
    touchUp(0, 240, 420);
    stepFrames(2);
    EXPECT_EQ(findByType("ScrollMenuLayer"), nullptr);
    EXPECT_EQ(engine::Director::instance().getActionManager().size(), 0u);
}

}  // namespace
}  // namespace clinictest
