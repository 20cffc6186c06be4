// Many fingers and fast tapping: nothing starts twice, and the room never
// ends up refusing touches.
#include <string>
#include <vector>

#include "ClinicTestSupport.h"
#include "app/AbstractScene.h"
#include "clinic/ClinicRoomLayer.h"
#include "data/DataManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "overlays/NoteHeathPopupLayer.h"
#include "overlays/PauseLayer.h"

namespace clinictest {
namespace {

using engine::Point;

class TouchStormTest : public ClinicTest {
  protected:
    engine::TouchDispatcher& touches() { return engine::Director::instance().getTouchDispatcher(); }
    Point centreOf(const engine::Node* node) {
        const engine::Rect box = worldBox(node);
        return toPixels(Point(box.getMidX(), box.getMidY()));
    }
    // `fingers` fingers down on `node` in one frame, all up in the next.
    void multiTap(const engine::Node* node, int fingers) {
        const Point at = centreOf(node);
        for (int id = 0; id < fingers; ++id) {
            touches().injectBegan(id, Point(at.x + id, at.y));
        }
        stepFrames(1);
        for (int id = 0; id < fingers; ++id) {
            touches().injectEnded(id, Point(at.x + id, at.y));
        }
        stepFrames(1);
    }
    // Whole taps (down and up) of several fingers queued into one frame.
    void tapsInOneFrame(const std::vector<const engine::Node*>& nodes) {
        int id = 0;
        for (const engine::Node* node : nodes) {
            const Point at = centreOf(node);
            touches().injectBegan(id, at);
            touches().injectEnded(id, at);
            ++id;
        }
        stepFrames(1);
    }
    int scenesInList() const { return static_cast<int>(AbstractScene::sceneList().size()); }
};

TEST_F(TouchStormTest, ManyFingersOnTheBalloonStartTheExaminationOnce) {
    enterRoom();
    waitForNote();
    while (note_->getBalloon() == nullptr) {
        stepFrames(1);
    }
    stepFrames(30);
    clearAudio();
    for (int i = 0; i < 10; ++i) {
        multiTap(note_->getBalloon(), 4);
        tapsInOneFrame({note_->getBalloon(), note_->getBalloon(), note_->getBalloon()});
    }
    stepFrames(framesOf(2.0));
    EXPECT_EQ(timesPlayed("chara1_2.ogg"), 1);
    EXPECT_TRUE(note_->getIsCheckShowNote());
    EXPECT_EQ(note_->getPosition(), Point(0, 565));
    EXPECT_FALSE(room_->getIsShowNote());
}

TEST_F(TouchStormTest, TappingTheTabWildlyLeavesTheNoteAndTheRoomInStep) {
    enterRoom();
    startExamination();
    // Taps 4 to 40 frames apart, some with several fingers.
    for (int i = 0; i < 40; ++i) {
        if (i % 3 == 0) {
            multiTap(note_->getSheetButton(), 3);
        } else {
            tapNode(note_->getSheetButton());
        }
        stepFrames(4 + (i * 7) % 37);
    }
    stepFrames(framesOf(2.0));
    const bool away = note_->getIsCheckShowNote();
    EXPECT_EQ(note_->getPosition(), Point(0, away ? 565 : 0));
    EXPECT_EQ(room_->getIsShowNote(), !away);
    EXPECT_EQ(room_->getPauseMenu()->isTouchEnabled(), away);
    EXPECT_EQ(note_->getPage(1)->isVisible(), !away);
    EXPECT_TRUE(note_->getNoteMenu()->isTouchEnabled());
    // The tool menu may take touches only while the sheet is away.
    EXPECT_EQ(DataManager::shareDataManager()->getIsAllowTouchScreen(), away);

    // And the tab still works both ways.
    tapTab();
    stepFrames(framesOf(1.0));
    EXPECT_EQ(note_->getIsCheckShowNote(), !away);
    tapTab();
    stepFrames(framesOf(1.0));
    EXPECT_EQ(note_->getIsCheckShowNote(), away);
}

TEST_F(TouchStormTest, BringingTheSheetBackRightAfterPuttingItAwayKeepsTheToolsLocked) {
    enterRoom();
    startExamination();
    tapTab();                          // down
    tapNode(note_->getSheetButton());  // away: the tools unlock a second later
    stepFrames(framesOf(0.7));
    tapNode(note_->getSheetButton());  // down again before that second is over
    stepFrames(framesOf(2.0));
    EXPECT_FALSE(note_->getIsCheckShowNote());
    EXPECT_FALSE(DataManager::shareDataManager()->getIsAllowTouchScreen());
}

TEST_F(TouchStormTest, ManyFingersOnThePauseButtonOpenOneMenu) {
    enterRoom();
    startExamination();
    AnalyticsLog::instance().clear();
    multiTap(room_->getPauseItem(), 5);
    tapsInOneFrame({room_->getPauseItem(), room_->getPauseItem()});
    int menus = 0;
    for (engine::Node* child : room_->getChildren()) {
        menus += dynamic_cast<PauseLayer*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(analytics().size(), 2u);

    tapNode(room_->getPauseLayer()->getCloseItem());
    stepFrames(1);
    EXPECT_EQ(room_->getPauseLayer(), nullptr);
    tapNode(room_->getPauseItem());
    EXPECT_NE(room_->getPauseLayer(), nullptr);
}

TEST_F(TouchStormTest, AllThreePauseButtonsAtOnceLeaveOnlyOnce) {
    enterRoom();
    startExamination();
    tapNode(room_->getPauseItem());
    PauseLayer* pause = room_->getPauseLayer();
    ASSERT_NE(pause, nullptr);
    const int before = scenesInList();
    AnalyticsLog::instance().clear();
    tapsInOneFrame(
        {pause->getHomeItem(), pause->getHomeItem(), pause->getHelpItem(), pause->getCloseItem()});
    stepFrames(2);
    EXPECT_EQ(analytics().size(), 1u);
    EXPECT_EQ(analytics().front(), "event 一時停止/キャラ選択に戻る//-1");
    // The waiting room takes the room's place (a visit left is never gone
    // back to); one leave only, as the analytics show.
    EXPECT_EQ(scenesInList(), before);
    EXPECT_EQ(AbstractScene::sceneListNames().back(), "CharacterSelectedScene");
    EXPECT_NE(findByType("CharacterSelectedLayer"), nullptr);
}

}  // namespace
}  // namespace clinictest
