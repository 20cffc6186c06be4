#include <gtest/gtest.h>

#include "LogCapture.h"
#include "ZoomTestSupport.h"
#include "characters/AbstractCharacter.h"
#include "data/DataManager.h"
#include "zoom/BodyZoom.h"

using namespace zoomtest;

namespace {

bool insideOf(const engine::Rect& box, const engine::Sprite* zoom) {
    const engine::Size size = zoom->getContentSize();
    return box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= size.width &&
           box.getMaxY() <= size.height;
}

void expectGermsShown(BodyZoom* zoom, engine::Sprite* const (&germs)[3], const char* picture) {
    for (engine::Sprite* germ : germs) {
        ASSERT_NE(germ, nullptr);
        EXPECT_EQ(germ->pictureName(), picture);
        EXPECT_TRUE(germ->isVisible());
        EXPECT_TRUE(insideOf(germ->boundingBox(), zoom)) << picture;
    }
}

}  // namespace

class BodyZoomTest : public ZoomTest {};

// What each view shows for each of its complaints, in both looks, and the
// finding it records on the note (the arm views crosswise: the arm on the
// right of the screen is noted as the left arm).
TEST_F(BodyZoomTest, EachViewShowsItsComplaintAndNotesTheFinding) {
    for (const Shown& c : kShown) {
        for (bool xray : {false, true}) {
            SCOPED_TRACE("disease " + std::to_string(c.disease) + (xray ? " x-ray" : ""));
            visit(1, {c.disease}, xray);
            const int before = finding(c.part, xray);
            BodyZoom* zoom = showBodyZoom(c.part);
            EXPECT_EQ(finding(c.part, xray), examined(before));
            EXPECT_NE(finding(c.part, xray), before);
            EXPECT_EQ(zoom->getBigBG()->isVisible(), c.part == Body);
            if (c.part == Eyes) {
                EXPECT_EQ(zoom->getRandomIll(), c.disease);
                EXPECT_EQ(zoom->getIsleftIll(), c.disease == 5);
                EXPECT_EQ(zoom->getIsRightIll(), c.disease == 5);
            } else if (c.part == Mouth) {
                EXPECT_EQ(zoom->getRandomIll(), 8);
                expectGermsShown(
                    zoom, {zoom->getGermMouth1(), zoom->getGermMouth2(), zoom->getGermMouth3()},
                    c.picture);
            } else if (c.part == Body) {
                EXPECT_EQ(zoom->getGermGutFlag(), c.disease == 2 ? 2 : -1);
                EXPECT_EQ(zoom->getGermStomatchFlag(), c.disease == 3 ? 3 : -1);
                EXPECT_EQ(zoom->getGermLungFlag(), c.disease == 9 ? 9 : -1);
                EXPECT_EQ(zoom->getDiseaseBenpi(), c.disease == 4 ? 4 : -1);
                if (c.disease == 2) {
                    expectGermsShown(
                        zoom, {zoom->getGermGut1(), zoom->getGermGut2(), zoom->getGermGut3()},
                        c.picture);
                } else if (c.disease == 3) {
                    expectGermsShown(zoom,
                                     {zoom->getGermStomatch1(), zoom->getGermStomatch2(),
                                      zoom->getGermStomatch3()},
                                     c.picture);
                } else if (c.disease == 9) {
                    expectGermsShown(
                        zoom, {zoom->getGermLung1(), zoom->getGermLung2(), zoom->getGermLung3()},
                        c.picture);
                } else {
                    expectGermsShown(zoom, {zoom->getDis1(), zoom->getDis2(), zoom->getDis3()},
                                     c.picture);
                }
            } else {
                const bool splinter = c.disease == 25 || c.disease == 26;
                const bool broken = c.disease == 14 || c.disease == 15;
                EXPECT_EQ(zoom->getRandomIll(), c.disease);
                engine::Sprite* mark = zoom->getHandInjury();
                ASSERT_NE(mark, nullptr);
                EXPECT_EQ(mark->getParent(), zoom);
                EXPECT_EQ(mark->pictureName(), c.picture);
                EXPECT_EQ(mark->isVisible(), !xray || splinter);
                EXPECT_TRUE(insideOf(mark->boundingBox(), zoom));
                if (splinter) {
                    ASSERT_NE(zoom->getHandOverlay(), nullptr);
                    EXPECT_EQ(zoom->getHandOverlay()->isVisible(), !xray);
                }
                if (broken && xray) {
                    EXPECT_EQ(zoom->pictureName(), c.part == RightOfScreenArm
                                                       ? "chara1_zoom_rightarm_3.png"
                                                       : "chara1_zoom_leftarm_3.png");
                }
            }
            zoom->removeFromParent();
        }
    }
}

// A view with none of its complaints shows nothing and still notes the
// part as examined.
TEST_F(BodyZoomTest, AViewWithoutItsComplaintsShowsNothing) {
    for (int part : {Eyes, Mouth, RightOfScreenArm, LeftOfScreenArm, Body}) {
        SCOPED_TRACE(part);
        visit(2, {1, 16});  // cold and rash: room complaints only
        BodyZoom* zoom = showBodyZoom(part);
        EXPECT_EQ(zoom->getRandomIll(), -1);
        EXPECT_EQ(zoom->getHandInjury(), nullptr);
        EXPECT_EQ(zoom->getGermMouth1(), nullptr);
        EXPECT_EQ(zoom->getDiseaseBenpi(), -1);
        EXPECT_EQ(finding(part, false), 0);
    }
}

// The splinter sits at one of five places on each arm, and each of them lands
// on the arm picture in both looks.
TEST_F(BodyZoomTest, EverySplinterPlaceLandsOnTheArm) {
    for (int disease : {25, 26}) {
        const int part = disease == 26 ? RightOfScreenArm : LeftOfScreenArm;
        for (bool xray : {false, true}) {
            for (int place = 0; place < 5; ++place) {
                SCOPED_TRACE(std::to_string(disease) + " place " + std::to_string(place));
                visit(3, {disease}, xray);
                BodyZoom* zoom = BodyZoom::create(zoomPicture(part));
                zoom->setRandomNumberRight(place);
                zoom->setRandomNumberleft(place);
                zoom->showHandIll(false, part == RightOfScreenArm);
                EXPECT_TRUE(insideOf(zoom->getHandInjury()->boundingBox(), zoom));
                EXPECT_TRUE(insideOf(zoom->getHandOverlay()->boundingBox(), zoom));
            }
        }
    }
}

// Switching the X-ray look on in an arm view hides the marks it cannot show
// and keeps a splinter visible at its X-ray place; switching back shows the
// mark again where it was.
TEST_F(BodyZoomTest, XRaySwitchInTheArmView) {
    struct Case {
        int disease;
        bool keptInXRay;
        const char* xrayPicture;
    };
    const Case cases[] = {
        {12, false, "chara1_zoom_rightarm_2.png"},
        {15, false, "chara1_zoom_rightarm_3.png"},
        {26, true, "chara1_zoom_rightarm_2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disease);
        visit(4, {c.disease});
        BodyZoom* zoom = showBodyZoom(RightOfScreenArm);
        engine::Sprite* mark = zoom->getHandInjury();
        const engine::Point normalPlace = mark->getPosition();
        setXRay(true);
        zoom->changeHandXRay(zoomPicture(RightOfScreenArm));
        EXPECT_EQ(zoom->pictureName(), c.xrayPicture);
        EXPECT_EQ(mark->isVisible(), c.keptInXRay);
        if (c.disease == 26) {
            EXPECT_FALSE(zoom->getHandOverlay()->isVisible());
            EXPECT_NE(mark->getPosition(), normalPlace);
        }
        setXRay(false);
        zoom->changeHandXRay(zoomPicture(RightOfScreenArm));
        EXPECT_EQ(zoom->pictureName(), "chara4_zoom_rightarm_1.png");
        EXPECT_TRUE(mark->isVisible());
        EXPECT_EQ(mark->getPosition(), normalPlace);
    }
}

// The body view's X-ray look swaps the picture and its full background, and
// the germs stay where they were.
TEST_F(BodyZoomTest, XRaySwitchInTheBodyViewKeepsTheGerms) {
    visit(1, {9});
    BodyZoom* zoom = showBodyZoom(Body);
    const engine::Point germ = zoom->getGermLung2()->getPosition();
    const engine::Rect front = zoom->getBigBG()->boundingBox();
    setXRay(true);
    zoom->changeBodyXRay(zoomPicture(Body));
    EXPECT_EQ(zoom->pictureName(), "dia_zoom_int_2.png");
    EXPECT_EQ(zoom->getBigBG()->pictureName(), "dia_zoom_int_2.png");
    EXPECT_EQ(zoom->getBigBG()->boundingBox().origin, front.origin);
    EXPECT_EQ(zoom->getGermLung2()->getPosition(), germ);
}

// Each cure marks only its own complaints and takes its marks away.
TEST_F(BodyZoomTest, CuresMarkOnlyTheirComplaints) {
    visit(1, {2, 3, 4, 9});
    BodyZoom* body = showBodyZoom(Body);
    body->treatBody(-1, 4);
    EXPECT_TRUE(cured(4));
    EXPECT_FALSE(cured(2) || cured(3) || cured(9));
    EXPECT_FALSE(body->getDis1()->isVisible());
    EXPECT_EQ(body->getDiseaseBenpi(), -1);
    body->treatBody(3, -1);
    EXPECT_TRUE(cured(3));
    EXPECT_FALSE(cured(2) || cured(9));
    EXPECT_FALSE(body->getGermStomatch3()->isVisible());
    EXPECT_TRUE(body->getGermGut1()->isVisible());
    EXPECT_EQ(body->getGermStomatchFlag(), -1);

    visit(1, {12, 10});
    BodyZoom* arm = showBodyZoom(RightOfScreenArm);
    arm->treatHand(false, 12);  // the other arm's list: nothing
    EXPECT_FALSE(cured(12));
    EXPECT_NE(arm->getHandInjury()->getParent(), nullptr);
    arm->treatHand(true, 12);
    EXPECT_TRUE(cured(12));
    EXPECT_FALSE(cured(10));
    EXPECT_EQ(arm->getHandInjury()->getParent(), nullptr);
    EXPECT_EQ(arm->getRandomIll(), -1);

    visit(1, {5});
    BodyZoom* eyes = showBodyZoom(Eyes);
    eyes->treatEye(5);
    EXPECT_TRUE(cured(5));
    EXPECT_FALSE(eyes->getIsleftIll() || eyes->getIsRightIll());
}

// Constipation and stomach germs together: the marks rock and the germs
// wander around their own homes, never far.
TEST_F(BodyZoomTest, MarksRockAndGermsJitterAroundTheirHomes) {
    visit(1, {4, 3});
    BodyZoom* zoom = showBodyZoom(Body);
    engine::Sprite* germ = zoom->getGermStomatch1();
    const engine::Point home = zoom->getGermHome1();
    EXPECT_EQ(germ->getPosition(), home);
    float furthest = 0;
    bool rocked = false;
    for (int i = 0; i < 60 * 12; ++i) {
        stepFrames(1);
        furthest = std::max(furthest, germ->getPosition().distance(home));
        rocked = rocked || zoom->getDis2()->getRotation() < -20;
    }
    EXPECT_GT(furthest, 4.0f);
    EXPECT_LE(furthest, 16.0f * 1.5f);
    EXPECT_TRUE(rocked);
}

// The body germs are drawn big enough to read their faces (about twice the
// first 56-point pictures), and each stays whole inside the view while it
// wanders around its home.
TEST_F(BodyZoomTest, BodyGermsAreBigAndStayInsideTheViewAsTheyWander) {
    for (int disease : {2, 3, 9}) {
        SCOPED_TRACE("disease " + std::to_string(disease));
        visit(1, {disease});
        BodyZoom* zoom = showBodyZoom(Body);
        const engine::Sprite* const germs[] = {disease == 2   ? zoom->getGermGut1()
                                               : disease == 3 ? zoom->getGermStomatch1()
                                                              : zoom->getGermLung1(),
                                               disease == 2   ? zoom->getGermGut2()
                                               : disease == 3 ? zoom->getGermStomatch2()
                                                              : zoom->getGermLung2(),
                                               disease == 2   ? zoom->getGermGut3()
                                               : disease == 3 ? zoom->getGermStomatch3()
                                                              : zoom->getGermLung3()};
        for (const engine::Sprite* germ : germs) {
            ASSERT_NE(germ, nullptr);
            EXPECT_GE(germ->getContentSize().width, 96.0f) << germ->pictureName();
        }
        for (int i = 0; i < 60 * 12; ++i) {
            stepFrames(1);
            for (size_t g = 0; g < 3; ++g) {
                ASSERT_TRUE(insideOf(germs[g]->boundingBox(), zoom->getBigBG()))
                    << "germ " << g + 1 << " at " << germs[g]->getPositionX() << ", "
                    << germs[g]->getPositionY();
            }
        }
    }
}

// A zoom picture that is missing gives an empty zoom and a log line; the
// views and the X-ray switches still work on it.
TEST_F(BodyZoomTest, AMissingZoomPictureGivesAnEmptyZoom) {
    visit(1, {4, 12, 8});
    LogCapture log;
    for (int part : {Eyes, Mouth, RightOfScreenArm, Body}) {
        BodyZoom* zoom = BodyZoom::create(nullptr);
        ASSERT_NE(zoom, nullptr);
        EXPECT_EQ(zoom->getTexture(), nullptr);
        scene_->addChild(zoom);
        zoom->changeItemXRay(nullptr);
        zoom->changeBodyXRay(nullptr);
        zoom->changeHandXRay(nullptr);
        zoom->changeBodyBg(nullptr);
        if (part == Body) {
            zoom->showBodyZoom(false, true);
        } else if (part == RightOfScreenArm) {
            zoom->showHandIll(false, true);
        }
    }
    EXPECT_EQ(log.count("no zoom picture"), 4);
    stepFrames(2);
}
