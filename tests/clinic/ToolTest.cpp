// The tools on their own: the catalog, the fly-back and its landing rule,
// the use animations' busy rules and the tweezers' pinch.
#include <string>

#include "ClinicTestSupport.h"
#include "LogCapture.h"
#include "clinic/ClinicCodes.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/AbstractItem.h"
#include "tools/Antiseptic.h"
#include "tools/Insect.h"
#include "tools/ToolCatalog.h"
#include "tools/ToothBrush.h"
#include "tools/Tweezer.h"

namespace clinictest {
namespace {

using engine::Point;

// Tools on an empty running scene, over the packaged pictures and sounds.
class ToolTest : public ClinicTest {
  protected:
    void SetUp() override {
        ClinicTest::SetUp();
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_);
    }
    template <class T>
    T* add(T* tool) {
        scene_->addChild(tool);
        return tool;
    }
    engine::Scene* scene_ = nullptr;
};

TEST_F(ToolTest, CatalogMakesEachToolOfItsClassWithItsPicturesAndSlot) {
    for (const ToolInfo& info : ToolCatalog::all()) {
        const std::string n = std::to_string(info.code);
        EXPECT_EQ(std::string(info.restingPicture), "dia_img_Treat" + n + "_1.png");
        EXPECT_EQ(std::string(info.heldPicture), "dia_img_Treat" + n + "_2.png");
        EXPECT_EQ(info.page, (info.code - 1) / 3 + 1);
        EXPECT_EQ(static_cast<int>(info.slot), (info.code - 1) % 3);
        EXPECT_EQ(ToolCatalog::at(info.page, info.slot), &info);
        EXPECT_NE(info.soundBank(), nullptr) << info.className;
        AbstractItem* tool = ToolCatalog::createTool(info.code);
        ASSERT_NE(tool, nullptr) << info.className;
        EXPECT_EQ(tool->typeName(), info.className);
        EXPECT_EQ(tool->pictureName(), info.restingPicture);
        EXPECT_EQ(tool->getDefaultFileName(), info.restingPicture);
        EXPECT_FALSE(tool->getIsRunAnimation());
        EXPECT_FALSE(tool->getIsRunBack());
    }
    EXPECT_EQ(ToolCatalog::find(0), nullptr);
    EXPECT_EQ(ToolCatalog::find(13), nullptr);
}

TEST_F(ToolTest, MissingPictureMakesNoToolAndSaysSo) {
    engine::FileUtils::instance().setSearchPaths({"no-such-directory"});
    LogCapture log;
    EXPECT_EQ(ToolCatalog::createTool(ToolGauze), nullptr);
    EXPECT_EQ(log.count("tool 8: picture dia_img_Treat8_1.png is missing"), 1u);
    EXPECT_EQ(ToolCatalog::createTool(40), nullptr);
}

TEST_F(ToolTest, RunBackDoesNothingUntilTheToolIsToldToFlyBack) {
    AbstractItem* tool = add(ToolCatalog::createTool(ToolMedicine));
    tool->setDefaultPosition(Point(120, 160));
    tool->setPosition(300, 500);
    tool->runBack();
    stepFrames(framesOf(1.0));
    EXPECT_EQ(tool->getPosition(), Point(300, 500));
    EXPECT_FALSE(tool->getIsRunAnimation());
}

TEST_F(ToolTest, FlyBackWaitsThenFliesHalfASecondAndRestoresTheMenuPicture) {
    AbstractItem* tool = add(ToolCatalog::createTool(ToolIceBag));
    tool->setDefaultPosition(Point(240, 171));
    tool->initWithFile("dia_img_Treat5_2.png");
    tool->setScale(1.2f);
    tool->setPosition(300, 500);
    tool->setIsRunBack(true);
    tool->runBack();
    EXPECT_TRUE(tool->getIsRunAnimation());
    stepFrames(framesOf(0.2));
    EXPECT_EQ(tool->getPosition(), Point(300, 500)) << "it waits first";
    stepFrames(framesOf(0.5) - 1);
    EXPECT_TRUE(tool->getIsRunBack());
    stepFrames(1);
    EXPECT_EQ(tool->getPosition(), Point(240, 171));
    EXPECT_FALSE(tool->getIsRunBack());
    EXPECT_FALSE(tool->getIsRunAnimation());
    EXPECT_EQ(tool->pictureName(), "dia_img_Treat5_1.png");
    EXPECT_EQ(tool->getScale(), 1.0f);
}

struct LandingCase {
    const char* name;
    Point offset;  // from the slot when the fly-back ends
    bool restored;
};

class LandingTest : public ToolTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, OnlyAToolOnItsSlotTakesItsMenuPictureBack) {
    const LandingCase& c = GetParam();
    AbstractItem* tool = add(ToolCatalog::createTool(ToolPlaster));
    const Point slot(240, 171);
    tool->setDefaultPosition(slot);
    tool->initWithFile("dia_img_Treat11_2.png");
    tool->setScale(0.5f);
    tool->setVisible(false);
    tool->setIsRunBack(true);
    tool->setIsRunAnimation(true);
    tool->setPosition(slot + c.offset);
    tool->doneRunBack();
    EXPECT_FALSE(tool->getIsRunBack());
    EXPECT_FALSE(tool->getIsRunAnimation());
    EXPECT_EQ(tool->pictureName(), c.restored ? "dia_img_Treat11_1.png" : "dia_img_Treat11_2.png");
    EXPECT_EQ(tool->getScale(), c.restored ? 1.0f : 0.5f);
    EXPECT_EQ(tool->isVisible(), c.restored);
}

INSTANTIATE_TEST_SUITE_P(Landings, LandingTest,
                         ::testing::Values(LandingCase{"OnTheSlot", {0, 0}, true},
                                           LandingCase{"FiveAbove", {0, 5}, true},
                                           LandingCase{"SixAbove", {0, 6}, false},
                                           LandingCase{"Below", {0, -30}, true},
                                           LandingCase{"OnePointAside", {1, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolTest, AntisepticSpraysOnceAtATimeAndNotWhileFlyingBack) {
    auto* spray = add(Antiseptic::create());
    clearAudio();
    spray->runAnimation();
    spray->runAnimation();
    EXPECT_EQ(timesPlayed("17_syoudoku_free.ogg"), 1);
    stepFrames(1);
    EXPECT_EQ(spray->pictureName(), "dia_img_Treat2_2.png");
    stepFrames(framesOf(0.5 + 0.3));
    EXPECT_FALSE(spray->getIsRunAnimation());
    spray->setIsRunBack(true);
    spray->runAnimation();
    EXPECT_EQ(timesPlayed("17_syoudoku_free.ogg"), 1);
}

TEST_F(ToolTest, BrushingSoundRestartsAtMostEveryHalfSecond) {
    auto* brush = add(ToothBrush::create());
    clearAudio();
    for (int frame = 0; frame < framesOf(1.5); ++frame) {
        brush->rundSound();
        stepFrames(1);
    }
    EXPECT_EQ(timesPlayed("21_toothbrush_free.ogg"), 3);
}

TEST_F(ToolTest, InsectSprayPlaysEveryTimeUntilItIsSentBack) {
    auto* insect = add(Insect::create());
    clearAudio();
    insect->healInsectBite();
    insect->healInsectBite();
    EXPECT_EQ(timesPlayed("22_nurigusuri_free.ogg"), 2);
    stepFrames(framesOf(0.7));
    EXPECT_EQ(insect->pictureName(), "dia_img_Treat9_2.png");
    insect->setIsRunBack(true);
    insect->healInsectBite();
    EXPECT_EQ(timesPlayed("22_nurigusuri_free.ogg"), 2);
}

struct PinchCase {
    const char* name;
    bool small;
    bool mirrored;
    int part;
    int pose;
    Tweezer::Plan plan;
};

class TweezerPlanTest : public ::testing::TestWithParam<PinchCase> {};

TEST_P(TweezerPlanTest, TargetsFollowTheSideThePartAndThePose) {
    const PinchCase& c = GetParam();
    const Point s(100, 200);
    const Point k(300, 400);
    const Tweezer::Plan plan = c.small ? Tweezer::planSmallMoveHand(s, k, c.mirrored, c.part)
                                       : Tweezer::planMoveHand(s, k, c.mirrored, c.part, c.pose);
    EXPECT_EQ(plan.start, c.plan.start);
    EXPECT_EQ(plan.tweezerTarget1, c.plan.tweezerTarget1);
    EXPECT_EQ(plan.skinTarget1, c.plan.skinTarget1);
    EXPECT_EQ(plan.tweezerTarget2, c.plan.tweezerTarget2);
    EXPECT_EQ(plan.skinTarget2, c.plan.skinTarget2);
    EXPECT_FLOAT_EQ(plan.wait, c.plan.wait);
}

// s = (100, 200), k = (300, 400).
INSTANTIATE_TEST_SUITE_P(
    Pinches, TweezerPlanTest,
    ::testing::Values(
        PinchCase{"RightArmPose0",
                  false,
                  false,
                  3,
                  0,
                  {{100, 200}, {155, 200}, {335, 400}, {135, 200}, {325, 400}, 0.85f}},
        PinchCase{"RightArmPose1",
                  false,
                  false,
                  3,
                  1,
                  {{100, 200}, {135, 200}, {315, 400}, {115, 200}, {305, 400}, 0.85f}},
        PinchCase{"LeftArmNotMirrored",
                  false,
                  false,
                  4,
                  0,
                  {{100, 200}, {135, 200}, {315, 400}, {115, 200}, {305, 400}, 0.85f}},
        PinchCase{"MirroredLeftArmBeforePose2",
                  false,
                  true,
                  4,
                  2,
                  {{120, 200}, {80, 200}, {270, 400}, {110, 200}, {290, 400}, 0.7f}},
        PinchCase{"MirroredPose2",
                  false,
                  true,
                  3,
                  2,
                  {{120, 200}, {90, 200}, {265, 400}, {110, 200}, {285, 400}, 0.7f}},
        PinchCase{"MirroredOther",
                  false,
                  true,
                  3,
                  1,
                  {{120, 200}, {100, 200}, {280, 400}, {110, 200}, {290, 400}, 0.7f}},
        PinchCase{"SmallRightArm",
                  true,
                  false,
                  3,
                  0,
                  {{110, 200}, {115, 200}, {306, 400}, {112, 200}, {303, 400}, 0.85f}},
        PinchCase{"SmallLeftArm",
                  true,
                  false,
                  4,
                  0,
                  {{110, 200}, {115, 200}, {303, 400}, {112, 200}, {301, 400}, 0.85f}},
        PinchCase{"SmallMirrored",
                  true,
                  true,
                  4,
                  0,
                  {{100, 200}, {90, 200}, {290, 400}, {95, 200}, {295, 400}, 0.7f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolTest, TweezersPinchOnceGripAfterTheApproachAndFlyBackAfterFourSeconds) {
    auto* tweezer = add(Tweezer::create());
    engine::Sprite* skin = add(engine::Sprite::create("dia_img_Treat12_1.png"));
    skin->setPosition(300, 400);
    skin->setVisible(false);
    tweezer->setDefaultPosition(Point(360, 160));
    tweezer->setPosition(100, 200);
    clearAudio();
    tweezer->moveHand(tweezer->getPosition(), skin, false, ZoomPartRightArm, 1);
    tweezer->moveHand(Point(0, 0), skin, true, ZoomPartLeftArm, 2);
    EXPECT_TRUE(tweezer->getIsRun());
    EXPECT_EQ(tweezer->getTweezerTarget1(), Point(135, 200)) << "the second pinch is ignored";

    stepFrames(framesOf(0.3 + 0.85) - 1);
    EXPECT_EQ(timesPlayed("26_pinsetto.ogg"), 0);
    EXPECT_EQ(tweezer->getPosition(), Point(100, 200)) << "not mirrored: no approach";
    EXPECT_EQ(tweezer->pictureName(), "dia_img_Treat12_3_2.png");
    stepFrames(1);
    EXPECT_EQ(timesPlayed("26_pinsetto.ogg"), 1);
    EXPECT_TRUE(skin->isVisible());
    stepFrames(framesOf(2.3));
    EXPECT_EQ(tweezer->getPosition(), Point(115, 200));
    EXPECT_EQ(skin->getPosition(), Point(305, 400));

    stepFrames(framesOf(4.0 - 3.45) + framesOf(0.7) + 1);
    EXPECT_EQ(tweezer->getPosition(), Point(360, 160));
    EXPECT_EQ(tweezer->pictureName(), "dia_img_Treat12_1.png");
    tweezer->smallMoveHand(Point(0, 0), skin, false, ZoomPartRightArm);
    EXPECT_EQ(tweezer->getTweezerTarget1(), Point(135, 200)) << "a pair pinches once";
}

TEST_F(ToolTest, GripAfterTheTweezersWereSentBackDoesNothing) {
    auto* tweezer = add(Tweezer::create());
    engine::Sprite* skin = add(engine::Sprite::create("dia_img_Treat12_1.png"));
    skin->setVisible(false);
    tweezer->smallMoveHand(Point(100, 200), skin, true, ZoomPartLeftArm);
    tweezer->backToDefault();
    clearAudio();
    tweezer->runAnimation();
    EXPECT_EQ(timesPlayed("26_pinsetto.ogg"), 0);
    EXPECT_FALSE(skin->isVisible());
}

}  // namespace
}  // namespace clinictest
