// The pause menu: it takes every touch, and its three ways out.
#include <string>
#include <vector>

#include "ClinicTestSupport.h"
#include "app/AbstractScene.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/ClinicRoomScene.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "overlays/NoteHeathPopupLayer.h"
#include "overlays/PauseLayer.h"
#include "screens/HelpScene.h"

namespace clinictest {
namespace {

using engine::Point;

// Opens the pause menu in the middle of an examination and checks what it blocks, what it records
// and where each of its buttons leads. Tests start from openPause, which clears the logs just
// before the tap, so the records they compare begin with the opening itself. Tests of a way out
// copy kOpened and append the one event their button adds. Closing and help must lead back to the
// same room in working order, while home must drop the room and reset the visit's data.
class PauseMenuTest : public ClinicTest {
  protected:
    // The room during the examination, with the pause menu open.
    PauseLayer* openPause() {
        enterRoom();
        // The pause button takes no touches until the examination has started, so this must come
        // before the tap.
        startExamination();
        AnalyticsLog::instance().clear();
        clearAudio();
        tapNode(room_->getPauseItem());
        // The result is null if the menu failed to open, so callers assert on it before use.
        return room_->getPauseLayer();
    }
    static const std::vector<std::string> kOpened;
};

const std::vector<std::string> PauseMenuTest::kOpened = {"view 一時停止画面",
                                                         "event 診察/一時停止//-1"};

TEST_F(PauseMenuTest, PauseButtonOpensADimmedMenuOfThreeButtons) {
    PauseLayer* pause = openPause();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getZOrder(), ClinicRoomLayer::kZPauseLayer);
    EXPECT_EQ(analytics(), kOpened);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"27_button_01_free.ogg"});
    // Home, help and close side by side around (w/2, h/1.5), 10 points apart.
    EXPECT_EQ(pause->getMenu()->getTouchPriority(), PauseLayer::kMenuPriority);
    EXPECT_EQ(pause->getTouchPriority(), PauseLayer::kLayerPriority);
    // The centres are 130 apart; with the 10-point gap that makes each button 120 wide. The height
    // is 800 / 1.5, about 533.3.
    EXPECT_EQ(worldPosition(pause->getHomeItem()), Point(110, 800 / 1.5f));
    EXPECT_EQ(worldPosition(pause->getHelpItem()), Point(240, 800 / 1.5f));
    EXPECT_EQ(worldPosition(pause->getCloseItem()), Point(370, 800 / 1.5f));
}

TEST_F(PauseMenuTest, OpenMenuSwallowsEveryTouchOnTheRoom) {
    PauseLayer* pause = openPause();
    ASSERT_NE(pause, nullptr);
    tapNode(note_->getSheetButton());
    tapNode(room_->getPauseItem());
    tapPoint(Point(240, 245));  // the patient
    tapPoint(Point(20, 20));
    // Gives a sheet move or a second menu time to appear if a touch slipped through.
    stepFrames(framesOf(1.0));
    EXPECT_TRUE(note_->getIsCheckShowNote());
    EXPECT_EQ(note_->getPosition(), Point(0, 565));
    EXPECT_EQ(analytics(), kOpened);
    // The same pointer shows that the menu was not closed and opened again by the taps.
    EXPECT_EQ(room_->getPauseLayer(), pause);
    // The one sound is that of the opening tap, so none of the later taps reached a button that
    // plays it.
    EXPECT_EQ(timesPlayed("27_button_01_free.ogg"), 1);
}

TEST_F(PauseMenuTest, CloseLeavesTheRoomAsItWasAndTouchableAgain) {
    PauseLayer* pause = openPause();
    ASSERT_NE(pause, nullptr);
    tapNode(pause->getCloseItem());
    stepFrames(1);
    EXPECT_EQ(room_->getPauseLayer(), nullptr);
    std::vector<std::string> expected = kOpened;
    expected.push_back("event 一時停止/閉じる//-1");
    EXPECT_EQ(analytics(), expected);
    // Tapping the tab proves that touches reach the room again, which the missing layer alone
    // would not show.
    tapTab();
    EXPECT_FALSE(note_->getIsCheckShowNote());
    EXPECT_EQ(note_->getPosition(), Point(0, 0));
}

TEST_F(PauseMenuTest, HelpOpensOverTheRoomAndClosingItReturnsToTheRoom) {
    PauseLayer* pause = openPause();
    ASSERT_NE(pause, nullptr);
    tapNode(pause->getHelpItem());
    stepFrames(1);
    auto* help = dynamic_cast<HelpScene*>(findByType("HelpScene"));
    ASSERT_NE(help, nullptr);
    // The search no longer finds the room while help is running, although the room's scene is kept
    // for the return.
    EXPECT_EQ(findByType("ClinicRoomLayer"), nullptr);
    std::vector<std::string> expected = kOpened;
    expected.push_back("event 一時停止/ヘルプ//-1");
    EXPECT_EQ(analytics(), expected);

    tapNode(help->getCloseButton());
    stepFrames(1);
    // It must be the very scene that was left and not a rebuilt one, since room_ and note_ are
    // used again below.
    EXPECT_EQ(runningScene(), scene_);
    EXPECT_EQ(room_->getPauseLayer(), nullptr);
    EXPECT_TRUE(note_->getIsCheckShowNote());
    EXPECT_TRUE(room_->getPauseMenu()->isTouchEnabled());
    // The room still answers: the tab brings the sheet down.
    tapTab();
    EXPECT_EQ(note_->getPosition(), Point(0, 0));
}

TEST_F(PauseMenuTest, HomeLeavesTheVisitForTheWaitingRoom) {
    PauseLayer* pause = openPause();
    ASSERT_NE(pause, nullptr);
    DataManager* store = DataManager::shareDataManager();
    // Both flags are raised first, so that finding them false afterwards proves that going home
    // reset them.
    store->setIsXRay(true);
    store->setIsClickXRay(true);
    tapNode(pause->getHomeItem());
    stepFrames(1);
    EXPECT_NE(findByType("CharacterSelectedLayer"), nullptr);
    // The room is gone from here on, so the remaining checks use the store, the logs and the audio
    // engine instead of room_ or note_.
    EXPECT_EQ(findByType("ClinicRoomLayer"), nullptr);
    EXPECT_FALSE(store->getIsXRay());
    EXPECT_FALSE(store->getIsClickXRay());
    EXPECT_TRUE(store->getConditionDataManager()->getAllList().empty());
    std::vector<std::string> expected = kOpened;
    expected.push_back("event 一時停止/キャラ選択に戻る//-1");
    EXPECT_EQ(analytics(), expected);
    EXPECT_EQ(engine::AudioEngine::instance().backgroundMusicFile(), "hsproom.ogg");
}

}  // namespace
}  // namespace clinictest
