// Reactions to the medicine, the gauze and the plaster, and the hit tests.

#include <algorithm>

#include "CharacterTestSupport.h"
#include "data/DataManager.h"
#include "engine/scene/Director.h"

namespace chartest {
namespace {

using engine::Point;

TEST_F(CharacterTest, MedicineCuresEveryColdAtOnce) {
    // The first two entries share disease id 1, and getDrug has to clear both in the one call.
    AbstractCharacter* c = enter(5, {{1, 1}, {1, 1}, {1, 17}});
    EXPECT_TRUE(c->getDrug());
    int cured = 0;
    for (const auto& cond :
         DataManager::shareDataManager()->getConditionDataManager()->getAllList()) {
        // The bool adds 0 or 1, so only entries that are both disease 1 and cleared count; the
        // entry with id 17 has no say in the total.
        cured += cond->getDiseaseId() == 1 && cond->getClearFlag();
    }
    EXPECT_EQ(cured, 2);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"chara6_6.ogg"});
    // 2.05 s goes past the moment, 2 s after the medicine, at which a wrong one draws the protest
    // sound, so a single effect here shows that none was pending.
    step(2.05f);
    EXPECT_EQ(pictureOf(c->getMouseChar()), "chara6_mouse1.png");
    EXPECT_EQ(playedEffects().size(), 1u);  // no protest
    c->setOpenMouth(true);
    EXPECT_EQ(pictureOf(c->getMouseChar()), "chara6_idle_mouse2_1_1.png");  // cold gone
}

TEST_F(CharacterTest, WrongMedicineProtestsAndFlinchesTwoSecondsLater) {
    AbstractCharacter* c = enter(7);
    // With the idle loop stopped, a change of the face's position can be put down to the flinch.
    holdStill();
    EXPECT_FALSE(c->getDrug());
    step(1.95f);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"chara5_6.ogg"});
    EXPECT_EQ(c->getFaceChar()->getPosition(), c->getFacePoint());
    // step runs whole frames until at least the given time has passed, so the two calls straddle
    // the 2 s mark: about 1.95 s before it, at least 2.1 s after it.
    step(0.15f);
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"chara5_6.ogg", "chara5_5.ogg"}));
    EXPECT_LT(c->getFaceChar()->getPositionY(), c->getFacePoint().y);
    step(2.0f);
    EXPECT_EQ(pictureOf(c->getMouseChar()), "chara5_mouse1.png");
}

TEST_F(CharacterTest, GauzeWipesTheNoseMarkEvenInTheXRayView) {
    AbstractCharacter* c = enter(2, {{1, 18}}, true);
    c->showXray();
    EXPECT_FALSE(c->getSneezingDisease()->isVisible());
    // The nose mark is hidden in the X-ray view. Healing brings it back so that the wiping can be
    // seen, and by 2.05 s it is hidden again.
    EXPECT_TRUE(c->setAnimationHealSneezing());
    EXPECT_TRUE(condition(18)->getClearFlag());
    EXPECT_TRUE(c->getSneezingDisease()->isVisible());
    step(1.0f);
    EXPECT_EQ(pictureOf(c->getSneezingDisease()), "dia_img_Treat8_3_1.png");
    step(1.05f);
    EXPECT_FALSE(c->getSneezingDisease()->isVisible());

    c = enter(2);
    // With no complaint 18 in the visit there is nothing to wipe, and the return value says so.
    EXPECT_FALSE(c->setAnimationHealSneezing());
}

struct WrapCase {
    int step;
    const char* faceCover;  // nullptr: hidden
    const char* bodyCover;
    bool faceShown, bodyShown;
    // Hair expected after the wrap: with the face covered it comes from set 7, otherwise it is the
    // patient's own set 3.
    const char* hair;
};

TEST_F(CharacterTest, PlasterWrapEndStates) {
    const WrapCase cases[] = {
        {1, "dia_img_Treat11_3_5.png", nullptr, false, true, "chara7_hair1_1.png"},
        {2, "dia_img_Treat11_3_5.png", "dia_img_Treat11_9_5.png", false, false,
         "chara7_hair1_1.png"},
        {3, nullptr, "dia_img_Treat11_9_5.png", true, false, "chara3_hair1_1.png"},
    };
    for (const auto& w : cases) {
        AbstractCharacter* c = enter(3);
        c->setAnimationCoverBody(w.step);
        EXPECT_TRUE(c->getGauFull());
        // An exact match with one sound holds on every round only because enter leaves the list of
        // effects empty for each case.
        EXPECT_EQ(playedEffects(), std::vector<std::string>{"25_houtai.ogg"});
        step(1.05f);
        const std::string name = "step " + std::to_string(w.step);
        EXPECT_EQ(c->getOverlayFaceChar()->isVisible(), w.faceCover != nullptr) << name;
        if (w.faceCover != nullptr) {
            EXPECT_EQ(pictureOf(c->getOverlayFaceChar()), w.faceCover) << name;
        }
        EXPECT_EQ(c->getOverlayBodyChar()->isVisible(), w.bodyCover != nullptr) << name;
        if (w.bodyCover != nullptr) {
            EXPECT_EQ(pictureOf(c->getOverlayBodyChar()), w.bodyCover) << name;
        }
        EXPECT_EQ(c->getFaceChar()->isVisible(), w.faceShown) << name;
        EXPECT_EQ(c->getBodyChar()->isVisible(), w.bodyShown) << name;
        EXPECT_EQ(pictureOf(c->getHairChar()), w.hair) << name;
        EXPECT_FALSE(c->getGauFull() || c->getGauFace() || c->getGauBody()) << name;
        EXPECT_EQ(c->getGauzeStep(), w.step);

        c->setVisibleOverlay();
        EXPECT_FALSE(c->getOverlayFaceChar()->isVisible());
        EXPECT_FALSE(c->getOverlayBodyChar()->isVisible());
        EXPECT_TRUE(c->getFaceChar()->isVisible() && c->getBodyChar()->isVisible());
        EXPECT_EQ(pictureOf(c->getHairChar()), "chara3_hair1_1.png");
    }
}

TEST_F(CharacterTest, UnknownWrapStepIsOnlyStored) {
    AbstractCharacter* c = enter(1);
    const std::string cover = pictureOf(c->getOverlayFaceChar());
    c->setAnimationCoverBody(5);
    // Step 5 starts no wrap, so finishGaude is called by hand to show that ending one that never
    // ran changes neither picture nor visibility.
    c->finishGaude();
    EXPECT_EQ(c->getGauzeStep(), 5);
    EXPECT_FALSE(c->getGauFull());
    EXPECT_EQ(pictureOf(c->getOverlayFaceChar()), cover);
    EXPECT_FALSE(c->getOverlayFaceChar()->isVisible());
    EXPECT_TRUE(playedEffects().empty());
}

TEST_F(CharacterTest, CoversStayWhileTheGaugeFlagIsSet) {
    AbstractCharacter* c = enter(1);
    c->setAnimationCoverBody(2);
    step(1.05f);
    c->setIsGauge(true);
    c->setVisibleOverlayFaceAndBody();
    EXPECT_TRUE(c->getOverlayBodyChar()->isVisible());
    c->setIsGauge(false);
    c->setVisibleOverlayFaceAndBody();
    EXPECT_FALSE(c->getOverlayBodyChar()->isVisible());
    EXPECT_FALSE(c->getOverlayFaceChar()->isVisible());
}

TEST_F(CharacterTest, RectangleHitTestsCountTheEdges) {
    AbstractCharacter* c = enter(1);
    engine::Sprite* tool = engine::Sprite::create();
    tool->setTextureRect(engine::Rect(0, 0, 100, 100));
    // The position serves as the lower left corner of the hit rectangle. With dx = dy = 10 it
    // spans x 60 to 160 and y 310 to 350, because 60 is taken off the height of 100; both corners
    // count, 351 does not.
    tool->setPosition(50, 300);
    // (x + dx, y + dy, w, h - 60)
    EXPECT_TRUE(c->isMatchAreaChar(tool, Point(60, 310), 10, 10));
    EXPECT_TRUE(c->isMatchAreaChar(tool, Point(160, 350), 10, 10));
    EXPECT_FALSE(c->isMatchAreaChar(tool, Point(160, 351), 10, 10));
    // (x + dx, y - 190, w, h): dy never matters
    for (int dy : {-500, 0, 77}) {
        // 50 + 10 and 300 - 190 give the corner (60, 110), and the full 100 x 100 gives the
        // opposite one (160, 210).
        EXPECT_TRUE(c->isMatchAreaNose(tool, Point(60, 110), 10, dy));
        EXPECT_TRUE(c->isMatchAreaNose(tool, Point(160, 210), 10, dy));
        EXPECT_FALSE(c->isMatchAreaNose(tool, Point(59, 150), 10, dy));
    }
    EXPECT_TRUE(c->isMatchAreaSwollenHead(tool, Point(150, 400), 0, 0));
    EXPECT_FALSE(c->isMatchAreaSwollenHead(tool, Point(150, 401), 0, 0));
    EXPECT_FALSE(c->isMatchAreaChar(nullptr, Point(), 0, 0));
}

TEST_F(CharacterTest, PlasterAreasTestTheFaceFirst) {
    AbstractCharacter* c = enter(2);
    const engine::Size size = c->getContentSize();
    const float x = c->getPositionX();
    engine::Sprite* face = c->getFaceChar();
    const Point f = face->getPosition();
    const engine::Size fs = face->getContentSize();
    EXPECT_EQ(c->isBangadeAreaChar(nullptr, Point(f.x - fs.width / 2, f.y - fs.height / 2), 0), 1);
    // A point in both the face and the top band is the face.
    const Point both(f.x, std::max(2 * size.height / 3, f.y - fs.height / 2));
    // The face area reaches 4/5 of the face's height up from its lower edge. The assertion makes
    // sure that the real picture sizes still give a point shared with the top third, or the next
    // check would prove nothing.
    ASSERT_LE(both.y, f.y - fs.height / 2 + 4 * fs.height / 5);
    EXPECT_EQ(c->isBangadeAreaChar(nullptr, both, 0), 1);
    EXPECT_EQ(c->isBangadeAreaChar(nullptr, Point(f.x, size.height / 2), 0), 2);
    EXPECT_EQ(c->isBangadeAreaChar(nullptr, Point(x + size.width / 2, 0), 0), 3);
    const Point top(x + size.width / 2, size.height);
    // The corner has to lie right of the face, otherwise the face test would claim it and 1 would
    // come back instead of 4.
    ASSERT_GT(top.x, f.x + fs.width / 2);
    EXPECT_EQ(c->isBangadeAreaChar(nullptr, top, 0), 4);
    EXPECT_EQ(c->isBangadeAreaChar(nullptr, Point(x + size.width / 2 + 1, 0), 0), 0);
}

TEST_F(CharacterTest, EyeAreaMapsTheToolIntoTheCharacter) {
    AbstractCharacter* c = enter(1);
    const engine::Size win = engine::Director::instance().getWinSize();
    const float fh = c->getFaceChar()->getContentSize().height;
    const float bh = c->getBodyChar()->getContentSize().height;
    const float sx = c->getContentSize().width / win.width;
    const float sy = (9 * fh / 8 - 25 + bh) / win.height;
    const engine::Rect eyes = c->getEyeBgChar()->boundingBox();
    engine::Sprite* tool = engine::Sprite::create();
    // The hit test scales the tool's window position by sx and sy, so dividing here lands it on
    // the middle of the eyes; the far-off point argument has no influence.
    tool->setPosition(eyes.getMidX() / sx, eyes.getMidY() / sy);
    EXPECT_TRUE(c->isEyeAreaChar(tool, Point(-999, -999), 0));
    tool->setPosition(eyes.getMaxX() / sx + 2, eyes.getMidY() / sy);
    EXPECT_FALSE(c->isEyeAreaChar(tool, Point(), 0));
}

}  // namespace
}  // namespace chartest
