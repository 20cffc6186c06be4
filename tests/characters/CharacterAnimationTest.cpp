// The idle loop, the flinches, eye tracking, the mouth and the healed look.

#include <cmath>

#include "CharacterTestSupport.h"

namespace chartest {
namespace {

using engine::Point;

struct Home {
    engine::Sprite* part;
    Point at;
};

// Pairs parts with the places they must return to. The eyelids are read from the sprites
// themselves, so call this before a move starts. The order counts: the left eyelid is entry 10,
// which the flinch test uses by index, and the optional long hair goes last so that no index
// shifts.
std::vector<Home> homes(AbstractCharacter* c) {
    std::vector<Home> list = {
        {c->getEyeLeftChar(), c->getPointEyeLeft()},
        {c->getEyeRightChar(), c->getPointEyeRight()},
        {c->getEyeBrowLeftChar(), c->getPointEyebrowLeft()},
        {c->getEyeBrowRightChar(), c->getPointEyebrowRight()},
        {c->getFaceChar(), c->getFacePoint()},
        {c->getHairChar(), c->getPointHair()},
        {c->getMouseChar(), c->getPointMouth()},
        {c->getBloodEyeLeftDisease(), c->getPointBloodEyeLeft()},
        {c->getBloodEyeRightDisease(), c->getPointBloodEyeRight()},
        {c->getSoreEyeRightDisease(), c->getPointSoreEyeRight()},
        {c->getCloseEyeLeftChar(), c->getCloseEyeLeftChar()->getPosition()},
        {c->getCloseEyeRightChar(), c->getCloseEyeRightChar()->getPosition()},
    };
    if (c->getLongHairChar() != nullptr) {
        list.push_back({c->getLongHairChar(), c->getPointLongHair()});
    }
    return list;
}

// Checks places and rotations within 1e-3 and also that the animated flag is down, so a caller
// must make sure something has cleared that flag by then.
void expectHome(AbstractCharacter* c, const std::vector<Home>& list, const char* what) {
    for (const auto& h : list) {
        EXPECT_NEAR(h.part->getPositionX(), h.at.x, 1e-3) << what << " " << pictureOf(h.part);
        EXPECT_NEAR(h.part->getPositionY(), h.at.y, 1e-3) << what << " " << pictureOf(h.part);
        EXPECT_NEAR(h.part->getRotation(), 0, 1e-3) << what << " " << pictureOf(h.part);
    }
    EXPECT_FALSE(c->getIsCharacterAnimated()) << what;
}

class IdleMoveTest : public CharacterTest, public ::testing::WithParamInterface<int> {};

TEST_P(IdleMoveTest, EveryStyleBringsEveryPartHome) {
    AbstractCharacter* c = enter(GetParam(), {{2, 5}, {2, 6}});
    // enter leaves the idle loop running. Stopping it keeps a move of its own from mixing with the
    // style under test.
    holdStill();
    const std::vector<Home> list = homes(c);
    for (int style = 0; style < 10; ++style) {
        // Raised by hand, so that the false expected by expectHome proves the move itself lowered
        // it.
        c->setIsCharacterAnimated(true);
        c->runIdleMove(style);
        step(0.25f);
        bool moved = false;
        for (const auto& h : list) {
            // One part away from home or turned is enough, since a style need not touch the whole
            // list. Without this check a style that does nothing would pass as having come home.
            moved = moved || h.part->getPosition() != h.at || h.part->getRotation() != 0;
        }
        EXPECT_TRUE(moved) << "style " << style;
        step(2.0f);
        expectHome(c, list, ("style " + std::to_string(style)).c_str());
    }
}

// Range leaves out its end, so this runs patients 1 to 7.
INSTANTIATE_TEST_SUITE_P(Patients, IdleMoveTest, ::testing::Range(1, 8));

TEST_F(CharacterTest, BlinkReturnsTheEyelidsWhereTheyWere) {
    AbstractCharacter* c = enter(6);
    holdStill();
    engine::Sprite* lid = c->getCloseEyeLeftChar();
    // The lid is first pushed off its layout place by (3, 4). A blink that returned to the layout
    // place instead of to where it started would then fail the last check.
    const Point moved = lid->getPosition() + Point(3, 4);
    lid->setPosition(moved);
    c->runIdleMove(8);
    step(0.3f);
    EXPECT_NEAR(lid->getPositionY(), moved.y - 80, 1e-3);
    step(1.0f);
    EXPECT_EQ(lid->getPosition(), moved);
}

TEST_F(CharacterTest, IdleLoopStartsOnceUntilAMoveHasEnded) {
    AbstractCharacter* c = enter(1);
    EXPECT_TRUE(c->getIsCharacterAnimated());
    // The flag is still up from enter, so this call adds nothing and the count stays 1. Once the
    // first move has lowered the flag, the same call adds a second action beside the loop.
    c->startAnimation();
    EXPECT_EQ(c->numberOfRunningActions(), 1u);
    step(4.0f + 1.5f);  // the first move has ended
    EXPECT_FALSE(c->getIsCharacterAnimated());
    c->startAnimation();
    EXPECT_EQ(c->numberOfRunningActions(), 2u);
}

TEST_F(CharacterTest, StopAndPlayAnimation) {
    AbstractCharacter* c = enter(2);
    step(4.1f);  // mid-move
    // The stop comes in the middle of a move, so the parts have to be put back at once; no step
    // follows that could finish the move for them.
    c->setStopAnimation();
    EXPECT_TRUE(c->getIsStopAllAction());
    EXPECT_EQ(c->numberOfRunningActions(), 0u);
    EXPECT_EQ(c->getFaceChar()->getPosition(), c->getFacePosition());
    EXPECT_EQ(c->getEyeLeftChar()->getPosition(), c->getEyeLeftPosition());
    c->setPlayAnimation();
    EXPECT_FALSE(c->getIsStopAllAction());
    step(0.05f);  // the loop starts with a move
    EXPECT_NE(c->getMouseChar()->numberOfRunningActions(), 0u);
}

TEST_F(CharacterTest, FlinchDipsTheHeadAndComesBack) {
    AbstractCharacter* c = enter(3, {{2, 6}});
    holdStill();
    // enter leaves the flag raised, and expectHome wants it down at the end.
    c->setIsCharacterAnimated(false);
    const std::vector<Home> list = homes(c);
    c->setAnimationAntiseptic();
    step(0.2f);
    EXPECT_NEAR(c->getFaceChar()->getPositionY(), c->getFacePoint().y - 8, 1e-3);
    // The eyelid has to dip by the same 8 as the face, or it would slide over it. Entry 10 of the
    // list is the left eyelid.
    EXPECT_NEAR(c->getCloseEyeLeftChar()->getPositionY(), list[10].at.y - 8, 1e-3);
    step(0.3f);
    EXPECT_NEAR(c->getEyeBrowLeftChar()->getRotation(), -40, 1e-3);
    EXPECT_NEAR(c->getEyeBrowRightChar()->getRotation(), 40, 1e-3);
    step(1.0f);
    expectHome(c, list, "flinch");
}

TEST_F(CharacterTest, EyesFollowATargetOnTheirCircles) {
    AbstractCharacter* c = enter(5);
    const Point left = c->getEyeLeftOrigin();
    const Point right = c->getEyeRightOrigin();
    // Near or far, a target gives only a direction: the left eye stays 5 from its origin and the
    // right eye 6. The target left / 2 is the very point the left eye's direction is measured
    // from, so it covers a direction of length zero.
    for (Point target :
         {Point(0, 0), Point(1000, -2000), Point(-500, 900), left / 2, Point(240, 700)}) {
        c->setMoveEyesAround(target);
        EXPECT_NEAR(c->getEyeLeftChar()->getPosition().distance(left), 5, 1e-3);
        EXPECT_NEAR(c->getEyeRightChar()->getPosition().distance(right), 6, 1e-3);
    }
    // The direction is taken from half the home position.
    c->setMoveEyesAround(Point(left.x / 2 + 100, left.y / 2));
    // The target lies 100 to the right of the reference point at the same height. The direction is
    // (1, 0), and 5 times that moves the eye 5 to the right and not up or down.
    EXPECT_NEAR(c->getEyeLeftChar()->getPositionX(), left.x + 5, 1e-3);
    EXPECT_NEAR(c->getEyeLeftChar()->getPositionY(), left.y, 1e-3);
}

struct MouthCase {
    bool open, cold, xray;
    const char* picture;
};

TEST_F(CharacterTest, MouthTable) {
    const MouthCase cases[] = {
        {false, false, false, "chara2_mouse1.png"},
        {false, true, false, "chara2_mouse2.png"},
        {true, false, false, "chara2_idle_mouse2_1_1.png"},
        {true, true, false, "chara2_idle_mouse2_2_1.png"},
        {false, false, true, "chara2_mouse3.png"},
        {false, true, true, "chara2_mouse3.png"},
        {true, false, true, "chara2_idle_mouse2_3_1.png"},
        {true, true, true, "chara2_idle_mouse2_3_1.png"},
    };
    for (const auto& m : cases) {
        // A new patient is entered for each row because the cold and the X-ray flag must be in the
        // store before the patient is built. In the X-ray rows the cold makes no difference to the
        // picture.
        AbstractCharacter* c =
            enter(2, m.cold ? std::vector<Complaint>{{1, 1}} : std::vector<Complaint>{}, m.xray);
        c->setOpenMouth(m.open);
        EXPECT_EQ(pictureOf(c->getMouseChar()), m.picture) << m.open << m.cold << m.xray;
    }
}

TEST_F(CharacterTest, RaisedEyebrows) {
    AbstractCharacter* c = enter(4);
    holdStill();
    c->setMoveUpEyeBrown();
    step(0.5f);
    EXPECT_EQ(c->getEyeBrowLeftChar()->getPosition(), c->getPointEyebrowLeft() + Point(0, 10));
    EXPECT_EQ(c->getEyeBrowRightChar()->getPosition(), c->getPointEyebrowRight() + Point(0, 10));
}

TEST_F(CharacterTest, HealedLookInBothViews) {
    AbstractCharacter* c = enter(1, {{1, 18}});
    // Runs into the first idle move, so healing has to break off a move as well as the waiting
    // loop.
    step(4.2f);
    c->healCharacter();
    EXPECT_FALSE(c->getIsCharacterAnimated());
    EXPECT_EQ(c->numberOfRunningActions(), 0u);
    EXPECT_EQ(pictureOf(c->getMouseChar()), "chara1_anime_mouse4_1.png");
    EXPECT_EQ(pictureOf(c->getBodyChar()), "chara1_body1_3.png");
    step(0.5f);
    EXPECT_NEAR(c->getEyeBrowLeftChar()->getRotation(), -180, 1e-3);

    // The X-ray pass needs its own patient, as the first one is already healed. Here the brows and
    // the sneezing mark stay hidden, and the body and mouth use other pictures than in the normal
    // view.
    c = enter(1, {{1, 18}}, true);
    c->showXray();
    c->healCharacter();
    EXPECT_FALSE(c->getEyeBrowLeftChar()->isVisible());
    EXPECT_FALSE(c->getSneezingDisease()->isVisible());
    EXPECT_EQ(pictureOf(c->getBodyChar()), "chara1_body1_4.png");
    EXPECT_EQ(pictureOf(c->getMouseChar()), "chara1_anime_mouse4_3.png");
}

TEST_F(CharacterTest, BackToDefaultKeepsTheCurrentView) {
    AbstractCharacter* c = enter(7, {{5, 14}}, true);
    c->backToDefault();
    // Patient 7 is drawn from picture set 5, hence chara5 in the names.
    EXPECT_EQ(pictureOf(c->getBodyChar()), "chara5_body1_2.png");
    EXPECT_TRUE(c->getBrokenLeftHand()->isVisible());
    // The flag changes before hideXray, so that the second backToDefault finds the normal view in
    // both the store and the patient.
    setXRay(false);
    c->hideXray();
    c->backToDefault();
    EXPECT_EQ(pictureOf(c->getHairChar()), "chara5_hair1_1.png");
    EXPECT_FALSE(c->getBrokenLeftHand()->isVisible());
}

}  // namespace
}  // namespace chartest
