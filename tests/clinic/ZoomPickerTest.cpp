// The zoom picker: its icons and what they send, closing it with a tap
// outside, its X-ray art, and its claim on every touch while it is up.
#include <string>
#include <vector>

#include "ClinicTestSupport.h"
#include "RecordingDelegate.h"
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/MenuPageItemLayer.h"
#include "clinic/ScrollMenuLayer.h"
#include "data/DataManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "overlays/PauseLayer.h"
#include "tools/AbstractItem.h"
#include "zoom/ZoomLayer.h"

namespace clinictest {
namespace {

using engine::Point;

// Window pixels of a spot with nothing of the picker on it.
constexpr float kEmptyX = 450;
constexpr float kEmptyY = 420;

bool registered(const engine::Layer* layer) {
    return engine::Director::instance().getTouchDispatcher().hasHandler(layer);
}

// Shows the picker without the room: a RecordingDelegate stands in the room's place and keeps what
// the picker sends as text in calls.
class ZoomPickerAloneTest : public ClinicTest {
  protected:
    // Each call makes a new picker, and picker_ points to the latest. A test that wants X-ray art
    // from the start has to set the store's flag before calling this.
    void show() {
        picker_ = ZoomLayer::layer();
        picker_->setDelegate(&room);
        showAlone(picker_);
    }

    RecordingDelegate room;
    ZoomLayer* picker_ = nullptr;
};

// The index is the one getIcon takes; zoomPart is the code sent on a tap, and hand is the value
// getZoomHand has to give afterwards. The number in the picture name follows neither: index 2 is
// dia_useglassicon4_1.png and sends 3.
struct IconCase {
    int index;
    Point centre;  // engine coordinates, 480 x 800
    const char* picture;
    int zoomPart;
    bool hand;
};

class ZoomPickerIconTest : public ZoomPickerAloneTest,
                           public ::testing::WithParamInterface<IconCase> {};

TEST_P(ZoomPickerIconTest, IconSitsOverItsPartAndSendsItsCode) {
    const IconCase& icon = GetParam();
    show();
    engine::MenuItemSprite* item = picker_->getIcon(icon.index);
    // The tolerance matters for the arm icons, whose height of 800 - 1600 / 3 is about 266.67 and
    // has no exact float.
    EXPECT_NEAR(item->getPositionX(), icon.centre.x, 0.01f);
    EXPECT_NEAR(item->getPositionY(), icon.centre.y, 0.01f);
    EXPECT_EQ(item->pictureName(), icon.picture);
    // Starts from the opposite value, so the tap has to write the flag: for index 2 it goes from
    // false to true.
    picker_->setZoomHand(!icon.hand);
    tapNode(item);
    // The whole list is compared, so a second call or a hideZoomLayer beside the code fails too.
    EXPECT_EQ(room.calls,
              std::vector<std::string>{"zoomPartCharacter " + std::to_string(icon.zoomPart)});
    EXPECT_EQ(picker_->getZoomHand(), icon.hand);
}

// The patient faces the player: the icon on the right of the screen is its
// left arm and opens the arm drawn on the right (code 3).
INSTANTIATE_TEST_SUITE_P(
    Icons, ZoomPickerIconTest,
    ::testing::Values(IconCase{0, {182, 640}, "dia_useglassicon1_1.png", 1, false},
                      IconCase{1, {240, 520}, "dia_useglassicon2_1.png", 2, false},
                      IconCase{2, {360, 800 - 1600.0f / 3}, "dia_useglassicon4_1.png", 3, true},
                      IconCase{3, {120, 800 - 1600.0f / 3}, "dia_useglassicon5_1.png", 4, true},
                      IconCase{4, {240, 320}, "dia_useglassicon3_1.png", 5, false}));

TEST_F(ZoomPickerAloneTest, TapOutsideClosesItOnceAndUnregistersFirst) {
    show();
    EXPECT_EQ(picker_->getTouchPriority(), ZoomLayer::kTouchPriority);
    EXPECT_EQ(picker_->getOpacity(), ZoomLayer::kDimOpacity);
    tap(kEmptyX, kEmptyY);
    // The first tap must already have unregistered the picker, so this one may not send a second
    // hideZoomLayer.
    tap(kEmptyX, kEmptyY);
    EXPECT_EQ(room.calls, std::vector<std::string>{"hideZoomLayer"});
    EXPECT_FALSE(registered(picker_));
}

TEST_F(ZoomPickerAloneTest, UntouchablePickerSwallowsTapsAndStays) {
    show();
    picker_->setIsTouchable(false);
    tap(kEmptyX, kEmptyY);
    EXPECT_TRUE(room.calls.empty());
    EXPECT_TRUE(registered(picker_));
}

TEST_F(ZoomPickerAloneTest, XRayArtFromTheStartOrSwappedInPlace) {
    DataManager::shareDataManager()->setIsXRay(true);
    show();
    for (int i = 0; i < ZoomLayer::kIconCount; ++i) {
        EXPECT_EQ(picker_->getIcon(i)->pictureName(), ZoomLayer::iconPicture(i, true));
    }
    // Back to the ordinary look, so that the second picker starts without X-ray art and the swap
    // has something to change. The flag stays off: changeXRayItem is expected to give the X-ray
    // pictures without it.
    DataManager::shareDataManager()->setIsXRay(false);
    show();
    std::vector<Point> places;
    for (int i = 0; i < ZoomLayer::kIconCount; ++i) {
        places.push_back(picker_->getIcon(i)->getPosition());
    }
    picker_->changeXRayItem();
    for (int i = 0; i < ZoomLayer::kIconCount; ++i) {
        EXPECT_EQ(picker_->getIcon(i)->pictureName(), ZoomLayer::iconPicture(i, true));
        EXPECT_EQ(picker_->getIcon(i)->getPosition(), places[i]);
    }
}

// The picker in the room, opened with the magnifying glass.
class ZoomPickerRoomTest : public ClinicTest {
  protected:
    void SetUp() override {
        ClinicTest::SetUp();
        enterRoom();
        startExamination();
        stepFrames(framesOf(1.0));  // the buttons and the stethoscope pop in
    }
    ButtonControlLayer* column() const { return room_->getButtonControl(); }
    void openPicker() {
        tapNode(column()->getZoomBtn());
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
        // function returning void.
        ASSERT_NE(room_->getZoomPicker(), nullptr);
    }
};

TEST_F(ZoomPickerRoomTest, GlassOpensThePickerAndATapOutsideBringsTheRoomBack) {
    // Drops whatever the set-up has played, so the count of 1 below belongs to the glass alone.
    clearAudio();
    openPicker();
    EXPECT_EQ(timesPlayed("28_button_02_free.ogg"), 1);
    EXPECT_EQ(room_->getZoomPicker()->getZOrder(), ClinicRoomLayer::kZZoomPicker);
    EXPECT_TRUE(room_->getIsZoomOpen());
    EXPECT_TRUE(column()->getZoomFlag());
    EXPECT_EQ(column()->getZoomBtn()->pictureName(), "dia_glass_2.png");
    // Three menus stop answering while the picker is up: the column's, the pause menu and the
    // stethoscope's. The same three have to answer again after it closes.
    EXPECT_FALSE(column()->getPMenu()->isTouchEnabled());
    EXPECT_FALSE(room_->getPauseMenu()->isTouchEnabled());
    EXPECT_FALSE(room_->getStethoscopeMenu()->isTouchEnabled());

    tap(kEmptyX, kEmptyY);
    EXPECT_EQ(room_->getZoomPicker(), nullptr);
    EXPECT_EQ(findByType("ZoomLayer"), nullptr);
    EXPECT_FALSE(room_->getIsZoomOpen());
    EXPECT_FALSE(column()->getZoomFlag());
    EXPECT_EQ(column()->getZoomBtn()->pictureName(), "dia_glass_1.png");
    EXPECT_TRUE(column()->getPMenu()->isTouchEnabled());
    EXPECT_TRUE(room_->getPauseMenu()->isTouchEnabled());
    EXPECT_TRUE(room_->getStethoscopeMenu()->isTouchEnabled());

    openPicker();  // a new picker each time
}

TEST_F(ZoomPickerRoomTest, NothingBehindThePickerTakesATouch) {
    openPicker();
    // While untouchable, the picker stays up through all three taps. Otherwise the first would
    // close it and the next ones would find the room open to touches.
    room_->getZoomPicker()->setIsTouchable(false);
    clearAudio();
    for (engine::Node* behind :
         {static_cast<engine::Node*>(room_->getStethoscopeMenu()->getChildren().front()),
          static_cast<engine::Node*>(room_->getPauseItem()),
          static_cast<engine::Node*>(column()->getXRayBtn())}) {
        tapNode(behind);
    }
    // Each item would leave its own trace: the stethoscope sets isEarPhoneApear, the pause item
    // brings a pause layer, and the X-ray button sets isClickXRay.
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_FALSE(room_->isEarPhoneApear());
    EXPECT_EQ(room_->getPauseLayer(), nullptr);
    EXPECT_FALSE(DataManager::shareDataManager()->getIsClickXRay());

    // A touchable picker takes the tap on the stethoscope as a tap outside.
    room_->getZoomPicker()->setIsTouchable(true);
    tapNode(room_->getStethoscopeMenu()->getChildren().front());
    EXPECT_EQ(room_->getZoomPicker(), nullptr);
    // The tap is spent on closing the picker and must not reach the stethoscope as well.
    EXPECT_FALSE(room_->isEarPhoneApear());
}

TEST_F(ZoomPickerRoomTest, PickingAPartPutsTheStethoscopeAwayAndTheGlassBringsItBack) {
    openPicker();
    tapNode(room_->getZoomPicker()->getIcon(0));
    stepFrames(1);
    EXPECT_EQ(room_->getZoomPicker(), nullptr);
    // The zoom counts as open both for the picker and for the view that follows it, so the flag
    // outlasts the picker.
    EXPECT_TRUE(room_->getIsZoomOpen());
    EXPECT_TRUE(column()->getZoomFlag());
    EXPECT_FALSE(column()->getXRayBtn()->isVisible());
    EXPECT_EQ(column()->getZoomBtn()->pictureName(), "dia_glass_2.png");
    EXPECT_TRUE(column()->getPMenu()->isTouchEnabled());
    EXPECT_FALSE(isShown(room_->getStethoscopeMenu()));
    EXPECT_FALSE(room_->getStethoscopeMenu()->isTouchEnabled());

    // With a view open, the same button closes it instead of opening a picker.
    tapNode(column()->getZoomBtn());
    EXPECT_FALSE(room_->getIsZoomOpen());
    EXPECT_FALSE(column()->getZoomFlag());
    EXPECT_TRUE(column()->getXRayBtn()->isVisible());
    EXPECT_EQ(column()->getZoomBtn()->pictureName(), "dia_glass_1.png");
    EXPECT_TRUE(isShown(room_->getStethoscopeMenu()));
    EXPECT_TRUE(room_->getStethoscopeMenu()->isTouchEnabled());
}

TEST_F(ZoomPickerRoomTest, ButtonsAreAskedBeforeTheToolMenuAndThePickerBeforeBoth) {
    ScrollMenuLayer* tools = room_->getToolMenu();
    // The smaller number is asked first, which gives the order picker, column, tool menu.
    EXPECT_LT(column()->getPMenu()->getTouchPriority(), tools->getTouchPriority());
    EXPECT_LT(ZoomLayer::kTouchPriority, column()->getPMenu()->getTouchPriority());
    // The glass works although the tool menu takes every touch it sees.
    const Point glass = toPixels(column()->getZoomBtn()->getPosition());
    // The finger stays down between the two calls, so the tool menu can be asked mid-touch whether
    // it took the touch; the release then opens the picker.
    touchDown(0, glass.x, glass.y);
    EXPECT_FALSE(tools->isTouchBusy());
    touchUp(0, glass.x, glass.y);
    ASSERT_NE(room_->getZoomPicker(), nullptr);

    // With the picker up, a drag from a tool neither picks it up nor slides
    // the pages; the picker takes it as a tap outside.
    room_->getZoomPicker()->setIsTouchable(false);
    AbstractItem* medicine = tools->getPage(1)->getLeftItem();
    const Point rest = medicine->getPosition();
    const Point from = toPixels(medicine->convertToWorldSpace(
        Point(medicine->getContentSize().width / 2, medicine->getContentSize().height / 2)));
    touchDown(0, from.x, from.y);
    // Ten steps of 10 and -20 end at 100 and -200, where the touch is lifted: a drag along both
    // axes, which could slide the pages or pick up the tool.
    for (int i = 1; i <= 10; ++i) {
        touchMove(0, from.x + 10 * i, from.y - 20 * i);
    }
    touchUp(0, from.x + 100, from.y - 200);
    EXPECT_FALSE(tools->isTouchBusy());
    EXPECT_EQ(tools->getDraggedItem(), nullptr);
    EXPECT_EQ(medicine->getPosition(), rest);
    EXPECT_EQ(tools->getCurrentPage(), 1);
}

TEST_F(ZoomPickerRoomTest, PauseOverlayKeepsTheGlassFromOpeningThePicker) {
    tapNode(room_->getPauseItem());
    // Makes sure the overlay is up, or the tap below would prove nothing.
    ASSERT_NE(room_->getPauseLayer(), nullptr);
    tapNode(column()->getZoomBtn());
    EXPECT_EQ(room_->getZoomPicker(), nullptr);
    EXPECT_FALSE(column()->getZoomFlag());
}

}  // namespace
}  // namespace clinictest
