// Which complaint shows which picture, the cures of the head complaints and
// the X-ray look.

#include "CharacterTestSupport.h"
#include "data/DataManager.h"

namespace chartest {
namespace {

using engine::Point;

// Also checks that both lids show the same picture, so a caller can compare one name for the pair.
std::string eyelids(AbstractCharacter* c) {
    EXPECT_EQ(pictureOf(c->getCloseEyeLeftChar()), pictureOf(c->getCloseEyeRightChar()));
    return pictureOf(c->getCloseEyeLeftChar());
}

TEST_F(CharacterTest, HealthyPatientShowsNoSymptom) {
    AbstractCharacter* c = enter(1);
    for (engine::Sprite* part :
         {c->getSneezingDisease(), c->getSwollenDisease(), c->getRash1Disease(),
          c->getBloodEyeLeftDisease(), c->getSoreEyeRightDisease(), c->getHeartChar(),
          c->getBrokenLeftHand(), c->getOverlayFaceChar(), c->getOverlayBodyChar()}) {
        EXPECT_FALSE(part->isVisible()) << pictureOf(part);
    }
    EXPECT_EQ(eyelids(c), "chara1_mabuta_1.png");
    EXPECT_EQ(c->getFaceState(), 0);
}

TEST_F(CharacterTest, EyelidsEndWithTheLastMatchingComplaint) {
    // The three patients build on each other: adding {2, 5} to the first list turns lid picture 2
    // into 3, and the last list gives picture 4. The lids show a single picture, while marks such
    // as the rash and the red eyes appear side by side.
    AbstractCharacter* c = enter(3, {{1, 1}, {1, 16}});
    EXPECT_EQ(eyelids(c), "chara3_mabuta_2.png");
    EXPECT_EQ(pictureOf(c->getMouseChar()), "chara3_mouse2.png");
    EXPECT_TRUE(c->getRash3Disease()->isVisible());

    c = enter(3, {{1, 1}, {1, 16}, {2, 5}});
    EXPECT_EQ(eyelids(c), "chara3_mabuta_3.png");
    EXPECT_TRUE(c->getBloodEyeLeftDisease()->isVisible());
    EXPECT_TRUE(c->getBloodEyeRightDisease()->isVisible());

    c = enter(3, {{1, 18}, {1, 7}});
    EXPECT_EQ(eyelids(c), "chara3_mabuta_4.png");
    EXPECT_TRUE(c->getSneezingDisease()->isVisible());
}

TEST_F(CharacterTest, BodyGermFaceReplacesTheFeverFace) {
    AbstractCharacter* c = enter(1, {{1, 7}, {4, 2}});
    EXPECT_EQ(pictureOf(c->getFaceChar()), "chara1_face3_1.png");
    EXPECT_EQ(c->getFaceState(), 3);
    // The body complaint takes over the face picture, but the status in the store is still the one
    // for a cold.
    EXPECT_EQ(DataManager::shareDataManager()->getCharConditionStatus(), StatusCold);

    c = enter(2, {{1, 7}});
    EXPECT_EQ(pictureOf(c->getFaceChar()), "chara2_face4_1.png");
    EXPECT_EQ(c->getFaceState(), 4);

    c = enter(2, {{4, 9}, {4, 3}});
    EXPECT_EQ(pictureOf(c->getFaceChar()), "chara2_face2_1.png");
    // The face state is not the picture number: here face2 goes with state 3, the same state as
    // face3 above.
    EXPECT_EQ(c->getFaceState(), 3);
}

// Patients 4 and 6 have a second, swollen face sprite. With fever alone it shows picture 4, and a
// body complaint on top changes that to 3. {4, 4} alters the swollen face alone, so the ordinary
// face must keep picture 1.
TEST_F(CharacterTest, SwollenFaceShowsFeverThenBodyComplaint) {
    for (int patient : {4, 6}) {
        const int set = patient == 4 ? 4 : 7;
        AbstractCharacter* c = enter(patient, {{1, 7}});
        EXPECT_EQ(pictureOf(c->getFaceCharSwollen()), pictureOf("chara%d_face4_1.png", set));
        c = enter(patient, {{1, 7}, {4, 3}});
        EXPECT_EQ(pictureOf(c->getFaceCharSwollen()), pictureOf("chara%d_face3_1.png", set));
        c = enter(patient, {{4, 4}});  // constipation shows only on these two
        EXPECT_EQ(pictureOf(c->getFaceCharSwollen()), pictureOf("chara%d_face3_1.png", set));
        EXPECT_EQ(pictureOf(c->getFaceChar()), pictureOf("chara%d_face1_1.png", set));
    }
}

TEST_F(CharacterTest, BumpAndStyeShowAndSetTheHeadStatus) {
    AbstractCharacter* c = enter(5, {{1, 17}, {2, 6}});
    EXPECT_TRUE(c->getSwollenDisease()->isVisible());
    EXPECT_TRUE(c->getSoreEyeRightDisease()->isVisible());
    EXPECT_EQ(eyelids(c), "chara6_mabuta_3.png");
    EXPECT_EQ(DataManager::shareDataManager()->getCharConditionStatus(), StatusBump);
}

TEST_F(CharacterTest, RefreshForgetsCuredComplaints) {
    AbstractCharacter* c = enter(1, {{1, 16}, {1, 1}});
    // Setting the flag only marks the complaint as cured; the picture changes when visibleDisease
    // reads the list again. The cold is still open, so the mouth does not go back to its healthy
    // picture.
    condition(16)->setClearFlag(true);
    c->visibleDisease();
    EXPECT_FALSE(c->getRash1Disease()->isVisible());
    EXPECT_EQ(pictureOf(c->getMouseChar()), "chara1_idle_mouse1_2_1.png");
    EXPECT_EQ(eyelids(c), "chara1_mabuta_2.png");  // the refresh leaves the eyelids
}

TEST_F(CharacterTest, ColdHeadWithoutFeverDoesNothing) {
    AbstractCharacter* c = enter(2, {{1, 17}});
    // The treatment must refuse without side effects: no action on the face, none added to the
    // patient, and the unrelated bump still not cured.
    EXPECT_FALSE(c->fadeInColdHead());
    EXPECT_EQ(c->getFaceChar()->numberOfRunningActions(), 0u);
    EXPECT_EQ(c->numberOfRunningActions(), 1u);  // only the idle loop
    EXPECT_FALSE(condition(17)->getClearFlag());
}

TEST_F(CharacterTest, ColdHeadCuresTheFeverAndBringsTheNormalFaceBack) {
    // Patient 1 has one face sprite and patient 6 also a swollen one, so both ways of restoring
    // the normal face are run.
    for (int patient : {1, 6}) {
        AbstractCharacter* c = enter(patient, {{1, 7}});
        EXPECT_TRUE(c->fadeInColdHead());
        // The cure is recorded at once, before any time passes, while the face is checked after
        // 2.6 seconds.
        EXPECT_TRUE(condition(7)->getClearFlag());
        step(2.6f);
        EXPECT_EQ(c->getFaceState(), 0);
        const int set = c->characterNumber();
        EXPECT_EQ(pictureOf(c->getFaceChar()), pictureOf("chara%d_face1_1.png", set));
        if (c->getFaceCharSwollen() != nullptr) {
            EXPECT_EQ(pictureOf(c->getFaceCharSwollen()), pictureOf("chara%d_face1_1.png", set));
        }
    }
}

TEST_F(CharacterTest, NormalFaceStaysAwayInTheXRayView) {
    AbstractCharacter* c = enter(1, {{1, 7}});
    setXRay(true);
    c->setChangeFaceDisease();
    // State 4 is the fever face. With the X-ray flag on, the call must leave it as it is.
    EXPECT_EQ(c->getFaceState(), 4);
}

TEST_F(CharacterTest, IceBagOnTheBumpCuresIt) {
    AbstractCharacter* c = enter(3, {{1, 17}});
    EXPECT_TRUE(c->fadeInSwollenHead());
    EXPECT_TRUE(condition(17)->getClearFlag());
    step(2.2f);
    // The bump is still there at 2.2 seconds and gone at 2.4, so the two checks close in on the
    // moment it vanishes. It must also be back at its stored place, ready to be shown again.
    EXPECT_TRUE(c->getSwollenDisease()->isVisible());
    step(0.2f);
    EXPECT_FALSE(c->getSwollenDisease()->isVisible());
    EXPECT_EQ(c->getSwollenDisease()->getPosition(), c->getSwollenPosition());
    EXPECT_TRUE(playedEffects().empty());
}

TEST_F(CharacterTest, IceBagWithoutBumpStillPlaysThenProtests) {
    AbstractCharacter* c = enter(4, {{1, 7}});
    // The result says that nothing was cured, yet the animation runs all the same. The voice must
    // fall between 1.95 and 2.05 seconds, and enter has emptied the sound log, so it is the one
    // entry.
    EXPECT_FALSE(c->fadeInSwollenHead());
    EXPECT_EQ(c->getSwollenDisease()->numberOfRunningActions(), 1u);
    step(1.95f);
    EXPECT_TRUE(playedEffects().empty());
    step(0.1f);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"chara4_5_1.ogg"});
}

TEST_F(CharacterTest, RashCreamMarksAndCure) {
    AbstractCharacter* c = enter(7, {{1, 16}});
    c->showRashTreat(5);
    EXPECT_TRUE(c->getRash3Treat()->isVisible());
    EXPECT_FALSE(c->getRash1Treat()->isVisible());
    // Marks the complaint as cured and hides the rash in the same call, with no refresh needed.
    c->clearRashDisease();
    EXPECT_TRUE(condition(16)->getClearFlag());
    EXPECT_FALSE(c->getRash2Disease()->isVisible());
}

TEST_F(CharacterTest, XRayLookShowsBonesOnlyThere) {
    AbstractCharacter* c = enter(3, {{5, 14}, {6, 15}, {1, 17}});
    EXPECT_FALSE(c->getBrokenLeftHand()->isVisible());
    // A refresh in the normal view must not bring out the bones, even though both arm complaints
    // are open.
    c->visibleDisease();
    EXPECT_FALSE(c->getBrokenRightHand()->isVisible());

    // The flag goes into the store before showXray is called, and hideXray further down follows
    // the same order.
    setXRay(true);
    c->showXray();
    EXPECT_TRUE(c->getBrokenLeftHand()->isVisible());
    EXPECT_TRUE(c->getBrokenRightHand()->isVisible());
    EXPECT_TRUE(c->getHeartChar()->isVisible());
    EXPECT_FALSE(c->getSwollenDisease()->isVisible());
    EXPECT_FALSE(c->getEyeLeftChar()->isVisible());
    EXPECT_EQ(pictureOf(c->getBodyChar()), "chara3_body1_2.png");
    EXPECT_EQ(pictureOf(c->getHairChar()), "chara3_hair1_2.png");
    step(1.15f);
    EXPECT_FLOAT_EQ(c->getHeartChar()->getScale(), 0.4f);  // beating

    setXRay(false);
    c->hideXray();
    EXPECT_FALSE(c->getBrokenLeftHand()->isVisible());
    EXPECT_FALSE(c->getHeartChar()->isVisible());
    EXPECT_TRUE(c->getSwollenDisease()->isVisible());
    EXPECT_TRUE(c->getEyeBgChar()->isVisible());
    EXPECT_EQ(pictureOf(c->getBodyChar()), "chara3_body1_1.png");
}

TEST_F(CharacterTest, XRayBonesNeedTheirOwnArm) {
    // {6, 14} joins the scene of the right arm with the disease of the left. Neither half alone
    // may show the right bone, which {6, 15} does in the test above.
    AbstractCharacter* c = enter(1, {{5, 14}, {6, 14}}, true);
    c->showXray();
    EXPECT_TRUE(c->getBrokenLeftHand()->isVisible());
    EXPECT_FALSE(c->getBrokenRightHand()->isVisible());
}

TEST_F(CharacterTest, XRayWithTheFaceWrappedShowsTheStandInHair) {
    AbstractCharacter* c = enter(2);
    c->setAnimationCoverBody(1);
    // Gives the wrapping time to finish, because the hair from set 7 replaces patient 2's own only
    // once the face is covered.
    step(1.1f);
    setXRay(true);
    c->showXray();
    EXPECT_EQ(pictureOf(c->getHairChar()), "chara7_hair1_1.png");
}

}  // namespace
}  // namespace chartest
