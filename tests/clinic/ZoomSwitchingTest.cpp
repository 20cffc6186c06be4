#include <gtest/gtest.h>

#include <algorithm>

#include "ClinicTestSupport.h"
#include "LogCapture.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/ScrollMenuLayer.h"
#include "clinic/ZoomSwitcher.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "data/MedicalNoteData.h"
#include "data/SickPattern.h"
#include "engine/core/Ref.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "overlays/NoteHeathPopupLayer.h"
#include "zoom/BodyZoom.h"
#include "zoom/CharacterZoomLayer.h"
#include "zoom/ZoomLayer.h"

using namespace clinictest;

namespace {

// The picker icon that sends each zoom part (the icons are named after the
// patient's sides, the codes after the screen's).
const char* iconOf(int part, bool xray) {
    static const char* normal[] = {"",
                                   "dia_useglassicon1_1.png",
                                   "dia_useglassicon2_1.png",
                                   "dia_useglassicon4_1.png",
                                   "dia_useglassicon5_1.png",
                                   "dia_useglassicon3_1.png"};
    static const char* xrayed[] = {"",
                                   "dia_useglassicon1_2.png",
                                   "dia_useglassicon2_2.png",
                                   "dia_useglassicon4_2.png",
                                   "dia_useglassicon5_2.png",
                                   "dia_useglassicon3_2.png"};
    return xray ? xrayed[part] : normal[part];
}

// The zoom part that shows a disease, from its scene in the disease table.
int partOf(int disease) {
    switch (disease) {
        case 5:
        case 6:
            return ZoomPartEye;
        case 8:
            return ZoomPartMouth;
        case 2:
        case 3:
        case 4:
        case 9:
            return ZoomPartBody;
        default:
            // Scene 6 complaints are on the arm drawn on the right.
            return (disease == 12 || disease == 13 || disease == 15 || disease == 19 ||
                    disease == 23 || disease == 24 || disease == 26 || disease == 29 ||
                    disease == 30)
                       ? ZoomPartRightArm
                       : ZoomPartLeftArm;
    }
}

// The first pattern of the shipped table that holds the disease (and at
// least `others` more complaints).
int patternWith(int disease, size_t others = 0) {
    const auto patterns = SickPattern::readAll(ConditionDataManager::kPatternFile);
    for (size_t i = 0; i < patterns.size(); ++i) {
        if (!patterns[i]) {
            continue;
        }
        const auto& ids = patterns[i]->diseaseIds;
        if (ids.size() > others &&
            std::find(ids.begin(), ids.end(), std::to_string(disease)) != ids.end()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The note's finding that a view records (the arms crosswise).
int noteFinding(int part, bool xray, bool gut) {
    const MedicalNoteData* note = DataManager::shareDataManager()->getMedicalNoteData();
    switch (part) {
        case ZoomPartEye:
            return xray ? note->getEye_x() : note->getEye();
        case ZoomPartMouth:
            return xray ? note->getMouth_x() : note->getMouth();
        case ZoomPartRightArm:
            return xray ? note->getLeft_hand_x() : note->getLeft_hand();
        case ZoomPartLeftArm:
            return xray ? note->getRight_hand_x() : note->getRight_hand();
        default:
            return gut ? (xray ? note->getGuts_x() : note->getGuts())
                       : (xray ? note->getStomach_x() : note->getStomach());
    }
}

}  // namespace

class ZoomSwitchingTest : public ClinicTest {
  protected:
    CharacterZoomLayer* view() const { return room_->getZoomView(); }
    ButtonControlLayer* buttons() const { return room_->getButtonControl(); }
    ScrollMenuLayer* menu() const { return room_->getToolMenu(); }

    void examine(int character, int pattern) {
        enterRoom(character, pattern);
        startExamination();
        stepFrames(framesOf(1.0));  // the buttons pop in
    }
    void pressZoomButton() {
        tapNode(buttons()->getZoomBtn());
        stepFrames(2);
    }
    void pickPart(int part) {
        const bool xray = DataManager::shareDataManager()->getIsXRay();
        engine::Node* icon = findByPicture(iconOf(part, xray));
        ASSERT_NE(icon, nullptr) << iconOf(part, xray);
        tapNode(icon);
        stepFrames(2);
    }
    // Taps the scroll arrow and lets the move end.
    void scrollByArrow() {
        ASSERT_NE(view()->getArrow(), nullptr);
        stepFrames(framesOf(1.4));  // the arrow's nod
        tapNode(view()->getArrow());
        stepFrames(framesOf(1.0));
    }
    // Lets the room's own moves end; the patient's idle moves come and go
    // and are not the view's, so they are stopped.
    void settle() {
        room_->unschedule("runRandonSound");
        room_->getPatient()->setStopAnimation();
        room_->getPatient()->unscheduleAll();
        stepFrames(framesOf(10.0));
    }
    void pressXRayButton() {
        tapNode(buttons()->getXRayBtn());
        stepFrames(2);
    }
    std::string zoomButtonPicture() const { return buttons()->getZoomBtn()->pictureName(); }
    // The room view with nothing of a zoom view left.
    void expectRoomView() {
        EXPECT_FALSE(room_->getIsZoomOpen());
        EXPECT_EQ(room_->getZoomPicker(), nullptr);
        EXPECT_EQ(view()->getBodyZoom(), nullptr);
        EXPECT_EQ(view()->getChildrenCount(), 1u);
        EXPECT_EQ(menu()->getPartZoom(), ZoomPartNone);
        EXPECT_EQ(menu()->getArrow(), nullptr);
        EXPECT_EQ(zoomButtonPicture(), ZoomSwitcher::kGlassInRoom);
        EXPECT_TRUE(buttons()->getXRayBtn()->isVisible());
        EXPECT_TRUE(buttons()->getPMenu()->isTouchEnabled());
    }
};

// Every complaint of a zoom view, through real taps: the zoom button, the
// picker icon, the arrow where the view scrolls; the finding lands on the
// note; the view switches to its X-ray look; back in the room the X-ray
// button walks back, the same view opens in its normal look again, and the
// zoom button returns to the room.
class EveryZoomComplaint : public ZoomSwitchingTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryZoomComplaint, IsSeenThroughTheViews) {
    {
        const int disease = GetParam();
        const int part = partOf(disease);
        const int pattern = patternWith(disease);
        ASSERT_GE(pattern, 0);
        examine(disease % 7 + 1, pattern);
        const bool gut = disease == 2 || disease == 4;
        const int before = noteFinding(part, false, gut);

        pressZoomButton();
        ASSERT_NE(room_->getZoomPicker(), nullptr);
        EXPECT_EQ(zoomButtonPicture(), ZoomSwitcher::kGlassInZoom);
        pickPart(part);
        ASSERT_EQ(view()->getPartBody(), part);
        EXPECT_EQ(menu()->getPartZoom(), part);
        EXPECT_EQ(room_->getZoomPicker(), nullptr);
        EXPECT_FALSE(buttons()->getXRayBtn()->isVisible());
        EXPECT_FALSE(room_->getStethoscopeMenu()->isVisible() &&
                     room_->getStethoscopeMenu()->isTouchEnabled());
        BodyZoom* zoom = view()->getBodyZoom();
        ASSERT_NE(zoom, nullptr);
        const bool tall =
            part == ZoomPartBody || part == ZoomPartRightArm || part == ZoomPartLeftArm;
        if (tall) {
            scrollByArrow();
            EXPECT_TRUE(view()->getIsScrolled());
        }
        EXPECT_EQ(noteFinding(part, false, gut), before == 3 ? 2 : before == 1 ? 0 : before);
        EXPECT_EQ(noteFinding(part, false, gut) % 2, 0);  // examined
        if (part != ZoomPartBody && part != ZoomPartMouth) {
            EXPECT_EQ(zoom->getRandomIll(), disease);
        }

        pressZoomButton();  // back to the room
        expectRoomView();

        // The X-ray button sends the patient to the X-ray corner; the view
        // opened meanwhile takes its X-ray look when the patient arrives.
        pressXRayButton();
        pressZoomButton();
        pickPart(part);
        ASSERT_NE(view()->getBodyZoom(), nullptr);
        const std::string normalPicture = view()->getBodyZoom()->pictureName();
        buttons()->changeXRayImg();  // arrival in the corner
        EXPECT_TRUE(DataManager::shareDataManager()->getIsXRay());
        EXPECT_NE(view()->getBodyZoom()->pictureName(), normalPicture);
        EXPECT_FALSE(buttons()->getXRayBtn()->isVisible());
        pressZoomButton();
        expectRoomView();

        // Back from the corner, the view opens in its normal look again.
        pressXRayButton();
        EXPECT_FALSE(DataManager::shareDataManager()->getIsXRay());
        pressZoomButton();
        pickPart(part);
        ASSERT_NE(view()->getBodyZoom(), nullptr);
        EXPECT_EQ(view()->getBodyZoom()->pictureName(), normalPicture);
        pressZoomButton();
        expectRoomView();
    }
}

INSTANTIATE_TEST_SUITE_P(Diseases, EveryZoomComplaint,
                         ::testing::Values(2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 21,
                                           22, 23, 24, 25, 26, 27, 28, 29, 30));

// The picker closed without a choice, and the zoom button before the note
// has been put away.
TEST_F(ZoomSwitchingTest, PickerClosedByATapOutsideAndZoomBeforeTheNote) {
    enterRoom(1, 0);
    waitForNote();
    room_->showZoomLayer(true);
    EXPECT_EQ(room_->getZoomPicker(), nullptr);
    EXPECT_FALSE(room_->getIsZoomOpen());
    startExamination();
    stepFrames(framesOf(1.0));
    pressZoomButton();
    ASSERT_NE(room_->getZoomPicker(), nullptr);
    EXPECT_FALSE(menu()->getIsToolsTouchable());
    tap(20, 400);  // outside the icons
    stepFrames(2);
    expectRoomView();
    EXPECT_TRUE(menu()->getIsToolsTouchable());
    pressZoomButton();  // a new picker
    EXPECT_NE(room_->getZoomPicker(), nullptr);
}

// Leaving the zoom mid-action leaves nothing running and nothing behind:
// the live-object count returns to its level, and the room works on.
TEST_F(ZoomSwitchingTest, LeavingMidActionLeavesNothingBehind) {
    examine(1, patternWith(4));
    pressZoomButton();
    pickPart(ZoomPartBody);
    pressZoomButton();
    settle();
    const long level = engine::Ref::liveObjectCount();
    pressZoomButton();
    pickPart(ZoomPartBody);
    view()->setOverlayStomach();  // the toilet sequence, as the toilet starts it
    stepFrames(framesOf(2.5));
    // The toilet on a constipated patient locks the zoom button until the
    // cure: the room leaves the view itself here.
    room_->showZoomLayer(false);
    settle();
    EXPECT_FALSE(view()->getIsWc());
    EXPECT_EQ(view()->numberOfRunningActions(), 0u);
    EXPECT_EQ(engine::Ref::liveObjectCount(), level);
    pressZoomButton();
    pickPart(ZoomPartMouth);
    EXPECT_EQ(view()->getPartBody(), ZoomPartMouth);
}

// Zoom pictures that are missing (here the whole shared zoom folder): each
// view still opens, scrolls and closes; the picture is logged, nothing is
// dereferenced through a null.
TEST_F(ZoomSwitchingTest, MissingZoomPicturesLeaveEmptyViews) {
    examine(1, patternWith(8));
    auto paths = engine::FileUtils::instance().getSearchPaths();
    paths.erase(std::remove_if(
                    paths.begin(), paths.end(),
                    [](const std::string& p) { return p.find("img_event0") != std::string::npos; }),
                paths.end());
    engine::FileUtils::instance().setSearchPaths(paths);
    LogCapture log;
    for (int part : {ZoomPartMouth, ZoomPartBody}) {
        SCOPED_TRACE(part);
        pressZoomButton();
        pickPart(part);
        ASSERT_NE(view()->getBodyZoom(), nullptr);
        EXPECT_EQ(view()->getBodyZoom()->getTexture(), nullptr);
        if (part == ZoomPartBody) {
            scrollByArrow();
            view()->setOverlayStomach();
            stepFrames(framesOf(8.0));
        }
        buttons()->changeXRayImg();
        pressZoomButton();
        expectRoomView();
        DataManager::shareDataManager()->setIsXRay(false);
    }
    EXPECT_GE(log.count("dia1_zoom_mouse_1.png"), 1u);
    EXPECT_GE(log.count("dia_zoom_int_1.png"), 1u);
}

// The toilet sequence on a constipated patient locks the zoom button, cures
// at its end, and the heal sequence takes the room back to the room view
// with the buttons answering again.
TEST_F(ZoomSwitchingTest, AToiletCureInTheBodyViewEndsInTheRoomView) {
    examine(1, patternWith(4, 1));  // not the last cure: the room comes back
    pressZoomButton();
    pickPart(ZoomPartBody);
    ASSERT_EQ(view()->getBodyZoom()->getDiseaseBenpi(), BodyZoom::kConstipation);
    view()->setOverlayStomach();  // what the toilet dropped on the belly starts
    EXPECT_FALSE(buttons()->getPMenu()->isTouchEnabled());
    stepFrames(framesOf(7.0));
    bool cured = false;
    for (const auto& c : DataManager::shareDataManager()->getConditionDataManager()->getAllList()) {
        cured = cured || (c->getDiseaseId() == 4 && c->getClearFlag());
    }
    EXPECT_TRUE(cured);
    stepFrames(framesOf(15.0));
    expectRoomView();
    EXPECT_TRUE(view()->isVisible());
    pressZoomButton();
    EXPECT_NE(room_->getZoomPicker(), nullptr);
}
