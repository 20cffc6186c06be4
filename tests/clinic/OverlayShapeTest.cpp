// The medical note and the pause menu on the shortest (3:4) and the tallest
// (9:21) shapes the game is laid out for: the sheet is whole on the screen,
// and each control of the note, the room's pause button and the pause menu
// is whole and clear of the others.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClinicTestSupport.h"
#include "LayoutCheck.h"
#include "clinic/ClinicRoomLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "overlays/NoteHeathPopupLayer.h"
#include "overlays/PauseLayer.h"

namespace clinictest {
namespace {

struct Shape {
    const char* name;
    float pxWidth, pxHeight;
};

class OverlayShapeTest : public ClinicTest, public ::testing::WithParamInterface<Shape> {
  protected:
    void SetUp() override {
        ClinicTest::SetUp();
        setFrameSize(GetParam().pxWidth, GetParam().pxHeight);
    }
    // The note's controls that show now.
    std::vector<const engine::Node*> noteControls() const {
        std::vector<const engine::Node*> shown;
        for (const engine::Node* control :
             {static_cast<const engine::Node*>(note_->getSheetButton()),
              static_cast<const engine::Node*>(note_->getLeftArrow()),
              static_cast<const engine::Node*>(note_->getRightArrow())}) {
            if (control != nullptr && isShown(control)) {
                shown.push_back(control);
            }
        }
        return shown;
    }
};

TEST_P(OverlayShapeTest, TheNoteDropsDownWholeAndItsControlsStayOnScreen) {
    enterRoom();
    waitForNote();
    stepFrames(framesOf(9.0));  // the marks are done and the balloon is up
    ASSERT_NE(note_->getBalloon(), nullptr);
    layoutcheck::expectWhole({note_->getPage(1), note_->getBalloon()});
    startExamination();
    // Put away: the tab peeks in at the top (a few pixels of it above the
    // edge, as on every screen), clear of the pause button.
    const engine::Rect tab = worldBox(note_->getSheetButton());
    const engine::Rect screen = layoutcheck::screen();
    EXPECT_TRUE(screen.containsPoint(engine::Point(tab.getMidX(), tab.getMidY())));
    EXPECT_GE(screen.getMaxY() - tab.getMinY(), 0.75f * tab.size.height);
    layoutcheck::expectControlsFit({room_->getPauseItem()});
    EXPECT_FALSE(layoutcheck::overlap(tab, worldBox(room_->getPauseItem())));
    for (int page = 0; page < 4; ++page) {
        tapTab();  // down on the interview page, then each page in turn
        if (page > 0) {
            for (int i = 0; i < page; ++i) {
                tapNode(note_->getRightArrow());
            }
        }
        layoutcheck::expectWhole({note_->getPage(page + 1)});
        layoutcheck::expectControlsFit(noteControls());
        tapTab();
        stepFrames(framesOf(1.0));
    }
}

TEST_P(OverlayShapeTest, ThePauseMenuShowsItsThreeButtonsWholeAndApart) {
    enterRoom();
    startExamination();
    tapNode(room_->getPauseItem());
    PauseLayer* pause = room_->getPauseLayer();
    ASSERT_NE(pause, nullptr);
    layoutcheck::expectControlsFit(
        {pause->getHomeItem(), pause->getHelpItem(), pause->getCloseItem()});
}

INSTANTIATE_TEST_SUITE_P(Shapes, OverlayShapeTest,
                         ::testing::Values(Shape{"tablet_3x4", 480, 640},
                                           Shape{"tablet_3x4_retina", 1536, 2048},
                                           Shape{"phone_9x21", 480, 1120}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace clinictest
