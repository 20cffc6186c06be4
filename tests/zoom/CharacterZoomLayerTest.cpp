#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ZoomOpening.h"
#include "ZoomTestSupport.h"
#include "characters/AbstractCharacter.h"
#include "characters/PatientLayout.h"
#include "clinic/RecordingDelegate.h"
#include "data/DataManager.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "zoom/BodyZoom.h"
#include "zoom/CharacterZoomLayer.h"

using namespace zoomtest;

// The zoom view of one visit, wired to a recording room, opened the way the
// room opens it.
class ZoomViewTest : public ZoomTest {
  protected:
    CharacterZoomLayer* makeView(int character) {
        view_ = CharacterZoomLayer::layer();
        view_->setCharacterNumber(static_cast<Character>(character));
        view_->setDelegate(&room_);
        view_->addBg();
        scene_->addChild(view_, 2);
        return view_;
    }

    void open(int part) {
        openPartForTreatment(view_, patient_, part, DataManager::shareDataManager()->getIsXRay());
    }

    float h() const { return engine::Director::instance().getWinSize().height; }

    clinictest::RecordingDelegate room_;
    CharacterZoomLayer* view_ = nullptr;
};

// Every view with each of its complaints, normal and X-ray: the view shown,
// its background and arrow, and the finding noted.
TEST_F(ZoomViewTest, EachViewShowsItsPartAndNotesTheFinding) {
    for (const Shown& c : kShown) {
        for (bool xray : {false, true}) {
            SCOPED_TRACE("disease " + std::to_string(c.disease) + (xray ? " x-ray" : ""));
            visit(1, {c.disease}, xray);
            makeView(1);
            const int before = finding(c.part, xray);
            open(c.part);
            BodyZoom* zoom = view_->getBodyZoom();
            ASSERT_NE(zoom, nullptr);
            EXPECT_EQ(zoom->getParent(), view_);
            EXPECT_EQ(view_->getPartBody(), c.part);
            EXPECT_EQ(finding(c.part, xray), examined(before));
            EXPECT_EQ(timesPlayed("28_button_02_free.ogg"), 1);
            const bool tall =
                c.part == Body || c.part == RightOfScreenArm || c.part == LeftOfScreenArm;
            ASSERT_EQ(view_->getArrow() != nullptr, tall);
            if (tall) {
                EXPECT_EQ(view_->getBackground()->pictureName(), backgroundOf(c.part, xray));
                EXPECT_EQ(view_->getArrow()->pictureName(), c.part == Body
                                                                ? "dia_arrowicon_bottom_1.png"
                                                                : "dia_arrowicon_top_1.png");
                EXPECT_EQ(zoom->getPosition(), view_->getZoomHome());
                // The background reaches the top of the screen.
                EXPECT_GE(view_->getBackground()->boundingBox().getMaxY(), h());
            }
            if (c.part == Mouth) {
                EXPECT_FLOAT_EQ(zoom->boundingBox().getMaxY(), h() - 51.5f);
                EXPECT_FLOAT_EQ(view_->getBackground()->boundingBox().getMaxY(), h());
            }
            if (c.part == Eyes) {
                const bool red = c.disease == 5;
                EXPECT_EQ(view_->getEyeBgLeft()->isVisible(), red);
                EXPECT_EQ(view_->getEyeBgRight()->isVisible(), red);
                EXPECT_EQ(view_->getMonomorai()->getParent() == view_, c.disease == 6);
            }
            view_->removeFromParent();
        }
    }
}

// The pupils rest at each patient's places and follow a point on circles of
// radius 15 around them.
TEST_F(ZoomViewTest, PupilsRestAtEachPatientsPlaceAndFollowAPoint) {
    for (int character = 1; character <= 7; ++character) {
        SCOPED_TRACE(character);
        visit(character, {});
        makeView(character);
        open(Eyes);
        // The patient's row of the layout table, which the art is drawn to as well.
        const PatientLayout& row = PatientLayout::forPatient(character);
        const float e = view_->getEyeLeft()->getContentSize().height;
        const engine::Point left(row.pupilLeft.x, h() / 2 - e / 2 + row.pupilLeft.y);
        const engine::Point right(480 - row.pupilRight.x, left.y - row.pupilRight.y);
        EXPECT_EQ(view_->getEyeLeft()->getPosition(), left);
        EXPECT_EQ(view_->getEyeRight()->getPosition(), right);
        view_->moveEye(engine::Point(left.x + 100, left.y));
        EXPECT_NEAR(view_->getEyeLeft()->getPositionX(), left.x + 15, 1e-3);
        view_->moveEye(engine::Point(240, 1000));
        EXPECT_NEAR(view_->getEyeRight()->getPosition().distance(right), 15, 1e-3);
        EXPECT_GT(view_->getEyeRight()->getPositionY(), right.y);
        view_->backEyeToDefault();
        EXPECT_EQ(view_->getEyeRight()->getPosition(), right);
        view_->removeFromParent();
    }
}

// Only two ill eyes show the red marks when the view opens; a stye sits over
// the right pupil.
TEST_F(ZoomViewTest, RedEyeMarksAndStye) {
    visit(6, {6});
    makeView(6);
    open(Eyes);
    EXPECT_FALSE(view_->getEyeBgLeft()->isVisible());
    EXPECT_EQ(view_->getMonomorai()->getPosition(),
              engine::Point(view_->getEyeRight()->getPositionX(), h() / 2 + 15));
    visit(2, {6});
    makeView(2);
    open(Eyes);
    EXPECT_EQ(view_->getMonomorai()->getPositionY(), h() / 2 + 25);
}

// A tall part scrolls to its other half and back in 0.9 s; a second request
// during the move is ignored, and a request for the way it already went does
// not move it.
TEST_F(ZoomViewTest, ScrollingAndItsLock) {
    struct Case {
        int part;
        bool towardsOtherHalf;  // the scrollScreen argument that scrolls
    };
    for (const Case& c :
         {Case{RightOfScreenArm, false}, Case{LeftOfScreenArm, false}, Case{Body, true}}) {
        SCOPED_TRACE(c.part);
        visit(1, {4});
        makeView(1);
        open(c.part);
        BodyZoom* zoom = view_->getBodyZoom();
        const engine::Point home = view_->getZoomHome();
        view_->scrollScreen(!c.towardsOtherHalf);  // already there: stays home
        step(1.0);
        EXPECT_EQ(zoom->getPosition(), home);
        EXPECT_FALSE(view_->getIsScrolled());
        const int gutBefore = finding(Body, false, true);
        view_->scrollScreen(c.towardsOtherHalf);
        EXPECT_TRUE(view_->getIsScrolling());
        step(0.5);
        view_->scrollScreen(!c.towardsOtherHalf);  // ignored: the move runs
        step(0.45);
        EXPECT_FALSE(view_->getIsScrolling());
        EXPECT_TRUE(view_->getIsScrolled());
        const float z = zoom->getContentSize().height;
        const float targetY = c.part == Body ? z / 2 + 69 : h() - z / 2;
        EXPECT_FLOAT_EQ(zoom->getPositionY(), targetY);
        EXPECT_EQ(view_->getArrow()->pictureName(),
                  c.part == Body ? "dia_arrowicon_top_1.png" : "dia_arrowicon_bottom_1.png");
        // Seeing the lower half of the body notes the gut.
        EXPECT_EQ(finding(Body, false, true), c.part == Body ? examined(gutBefore) : gutBefore);
        view_->scrollScreen(!c.towardsOtherHalf);
        step(0.95);
        EXPECT_EQ(zoom->getPosition(), home);
        EXPECT_FALSE(view_->getIsScrolled());
        view_->removeFromParent();
    }
}

// The toilet sequence runs once however often it is started, sweeps the six
// sectors, and at its end cures constipation when it is shown.
TEST_F(ZoomViewTest, ToiletSequence) {
    for (bool constipated : {true, false}) {
        SCOPED_TRACE(constipated);
        visit(1, constipated ? std::vector<int>{4} : std::vector<int>{3});
        makeView(1);
        open(Body);
        room_.calls.clear();
        view_->setOverlayStomach();
        view_->setScale();
        EXPECT_TRUE(view_->getIsWc());
        EXPECT_EQ(room_.count("disableZoomBtn true"), constipated ? 1 : 0);
        step(1.0 + 0.75 * 3);
        EXPECT_TRUE(view_->getStomachWipe(2)->isVisible());
        EXPECT_FALSE(view_->getStomachWipe(4)->isVisible());
        step(0.75 * 4 + 0.5 + 0.1);
        EXPECT_FALSE(view_->getIsWc());
        EXPECT_EQ(view_->getStomachStep(), 0);
        EXPECT_FALSE(view_->getStomachWipe(5)->isVisible());
        EXPECT_EQ(view_->getStomachWipe(5)->getRotation(), 255);
        EXPECT_EQ(timesPlayed("18_toilet.ogg"), 1);
        EXPECT_EQ(cured(4), constipated);
        EXPECT_EQ(room_.count("showHealLayer true"), constipated ? 1 : 0);
        view_->removeFromParent();
    }
}

// Leaving the view whatever runs in it: nothing of the view is left, nothing
// it started fires later, and the objects it made are gone.
TEST_F(ZoomViewTest, ClearingMidActionLeavesNothingBehind) {
    struct Case {
        int part;
        float after;  // seconds into the action
        void (*start)(CharacterZoomLayer*);
    };
    const Case cases[] = {
        {Body, 3.2f, [](CharacterZoomLayer* v) { v->setOverlayStomach(); }},
        {Body, 0.4f, [](CharacterZoomLayer* v) { v->scrollScreen(true); }},
        {RightOfScreenArm, 0.4f, [](CharacterZoomLayer* v) { v->scrollScreen(false); }},
        {Eyes, 0.1f, [](CharacterZoomLayer* v) { v->moveEye(engine::Point(0, 0)); }},
        {Mouth, 2.0f, [](CharacterZoomLayer*) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        visit(1, {4, 8, 12, 5});
        makeView(1);
        // Once through first, so that pictures and sound banks are loaded.
        open(c.part);
        c.start(view_);
        step(c.after);
        view_->clearView();
        stepFrames(2);
        const long level = engine::Ref::liveObjectCount();
        open(c.part);
        c.start(view_);
        step(c.after);
        room_.calls.clear();
        view_->killAllActions();
        view_->clearView();
        EXPECT_EQ(view_->getBodyZoom(), nullptr);
        EXPECT_EQ(view_->getArrow(), nullptr);
        EXPECT_EQ(view_->getChildrenCount(), 1u);  // the empty background
        EXPECT_EQ(view_->numberOfRunningActions(), 0u);
        EXPECT_FALSE(view_->getIsWc());
        EXPECT_FALSE(view_->getIsScrolling());
        step(8.0);
        EXPECT_TRUE(room_.calls.empty()) << room_.calls.front();
        EXPECT_FALSE(cured(4));
        EXPECT_EQ(engine::Ref::liveObjectCount(), level);
        // The view opens again as new.
        open(c.part);
        EXPECT_NE(view_->getBodyZoom(), nullptr);
        view_->removeFromParent();
    }
}

// The looks of the arms and the mouth are drawn once per visit: leaving an
// arm and zooming into it again shows the splinter at the same place.
TEST_F(ZoomViewTest, RandomLooksStayWithinAVisit) {
    visit(1, {26, 8});
    makeView(1);
    open(RightOfScreenArm);
    const engine::Point splinter = view_->getBodyZoom()->getHandInjury()->getPosition();
    const int look = view_->getRandomRightArm();
    view_->clearView();
    open(Mouth);
    const engine::Point germ = view_->getBodyZoom()->getGermMouth1()->getPosition();
    view_->clearView();
    open(RightOfScreenArm);
    EXPECT_EQ(view_->getRandomRightArm(), look);
    EXPECT_EQ(view_->getBodyZoom()->getHandInjury()->getPosition(), splinter);
    view_->clearView();
    open(Mouth);
    EXPECT_EQ(view_->getBodyZoom()->getGermMouth1()->getPosition(), germ);
    // A new visit draws again; over a few visits every look turns up.
    bool seen[5] = {};
    for (int i = 0; i < 40; ++i) {
        seen[CharacterZoomLayer::layer()->getRandomLeftArm()] = true;
    }
    EXPECT_TRUE(std::all_of(std::begin(seen), std::end(seen), [](bool s) { return s; }));
}

// The body view's X-ray look swaps the zoom and its background in place.
TEST_F(ZoomViewTest, XRayVariantsSwapThePicturesInPlace) {
    struct Case {
        int part;
        const char* zoomPicture;
        const char* backgroundPicture;
    };
    const Case cases[] = {
        {Eyes, "chara1_zoom_eye6_1.png", ""},
        {Mouth, "dia1_zoom_mouse_2.png", "chara1_mousetop_2.png"},
        {RightOfScreenArm, "chara1_zoom_rightarm_2.png", "dia_bakimg_arm2_2.png"},
        {LeftOfScreenArm, "chara1_zoom_leftarm_2.png", "dia_bakimg_arm1_2.png"},
        {Body, "dia_zoom_int_2.png", "dia_zoom_int_4.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        visit(1, {});
        makeView(1);
        open(c.part);
        const engine::Point at = view_->getBodyZoom()->getPosition();
        setXRay(true);
        switch (c.part) {
            case Eyes:
                view_->zoomEyeCharacterXRay(zoomPicture(Eyes), true);
                break;
            case Mouth:
                view_->zoomMouthCharacterXRay(zoomPicture(Mouth),
                                              patient_->createMouseZoomCharBg());
                break;
            case Body:
                view_->zoomBodyXRay(zoomPicture(Body), backgroundOf(Body, true));
                break;
            default:
                view_->zoomHandXRay(zoomPicture(c.part), backgroundOf(c.part, true), c.part);
                break;
        }
        EXPECT_EQ(view_->getBodyZoom()->pictureName(), c.zoomPicture);
        EXPECT_EQ(view_->getBodyZoom()->getPosition(), at);
        if (*c.backgroundPicture != '\0') {
            EXPECT_EQ(view_->getBackground()->pictureName(), c.backgroundPicture);
        }
        setXRay(false);
        view_->removeFromParent();
    }
}

// On a screen shorter than 480 x 800 the arm and the body rest as high as
// there, so that the hand and the stomach stay above the tool tray; a taller
// screen keeps the top-aligned places.
TEST_F(ZoomViewTest, TallPartsRestAboveTheTrayOnShortScreens) {
    for (int part : {RightOfScreenArm, Body}) {
        SCOPED_TRACE(part);
        float bottoms[3] = {};
        const engine::Size frames[] = {{480, 800}, {1536, 2048}, {1080, 2400}};
        for (int i = 0; i < 3; ++i) {
            setFrameSize(frames[i].width, frames[i].height);
            visit(1, {12});
            makeView(1);
            open(part);
            bottoms[i] = view_->getBodyZoom()->boundingBox().getMinY();
            EXPECT_GE(view_->getBackground()->boundingBox().getMaxY(), h());
            EXPECT_LE(view_->getBackground()->boundingBox().getMinY(), 0);
            view_->removeFromParent();
        }
        EXPECT_FLOAT_EQ(bottoms[1], bottoms[0]);  // 3:4: as on 480 x 800
        EXPECT_GT(bottoms[2], bottoms[0]);        // tall: top-aligned
    }
}

// Opening a view over another leaves nothing of the first one.
TEST_F(ZoomViewTest, AViewOpenedOverAnotherReplacesItWhole) {
    visit(1, {5, 4});
    makeView(1);
    open(Eyes);
    engine::RefPtr<engine::Sprite> pupil(view_->getEyeLeft());
    open(Body);
    EXPECT_EQ(pupil->getParent(), nullptr);
    EXPECT_EQ(view_->getEyeLeft(), nullptr);
    EXPECT_EQ(view_->getPartBody(), Body);
    size_t zooms = 0;
    for (engine::Node* child : view_->getChildren()) {
        zooms += dynamic_cast<BodyZoom*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(zooms, 1u);
    open(RightOfScreenArm);
    EXPECT_EQ(view_->getStomachWipe(0), nullptr);
    EXPECT_EQ(view_->getPartBody(), RightOfScreenArm);
}
