// A control whose handler is switched off while a finger holds it must
// answer the next tap as if nothing had happened.
#include "ClinicTestSupport.h"
#include "clinic/ClinicRoomLayer.h"
#include "engine/core/Rect.h"
#include "engine/ui/MenuItem.h"
#include "overlays/NoteHeathPopupLayer.h"
#include "overlays/PauseLayer.h"

namespace clinictest {
namespace {

using engine::Point;

class LostTouchTest : public ClinicTest {
  protected:
    Point pixelsOf(const engine::Node* node) const {
        engine::Rect box = worldBox(node);
        return toPixels(Point(box.getMidX(), box.getMidY()));
    }
};

TEST_F(LostTouchTest, PauseAnswersAfterTheNoteTookItsTouchAway) {
    enterRoom();
    startExamination();
    Point pause = pixelsOf(room_->getPauseItem());
    Point tab = pixelsOf(note_->getSheetButton());
    touchDown(1, pause.x, pause.y);
    EXPECT_TRUE(room_->getPauseItem()->isSelected());
    // A second finger brings the note down, which switches pause off.
    touchDown(2, tab.x, tab.y);
    touchUp(2, tab.x, tab.y);
    stepFrames(framesOf(0.8));
    EXPECT_FALSE(note_->getIsCheckShowNote());  // the sheet is out
    EXPECT_FALSE(room_->getPauseItem()->isSelected());
    touchUp(1, pause.x, pause.y);
    EXPECT_EQ(room_->getPauseLayer(), nullptr);  // let go without acting
    tapTab();                                    // the note goes away again
    EXPECT_TRUE(note_->getIsCheckShowNote());
    tapNode(room_->getPauseItem());
    EXPECT_NE(room_->getPauseLayer(), nullptr);
}

}  // namespace
}  // namespace clinictest
