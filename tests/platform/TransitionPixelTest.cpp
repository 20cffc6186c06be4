// Transitions drawn for real through render targets: every kind shows
// something between the two scenes while it runs and ends on the incoming
// scene after its duration; the fades pass through pure white and black.
// Set PLATFORM_TEST_SHOTS=DIR to keep the middle frame of each kind as PNG.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "PlatformFixture.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"

using namespace engine;
using namespace platformtest;

namespace {

// Runs real transitions between a plain red and a plain blue scene, so that a pixel's colour tells
// which scene it came from. The fixture makes a headless engine for the renderer under test;
// start() puts the red scene on screen and replaces it with a transition to the blue one.
// stepUntil() then advances the director in fixed 1/60 s frames to a chosen progress, where the
// tests grab a frame and measure single pixels or the share of a colour. The director is a
// singleton shared by the tests, so it is reset between them.
const Rgba kRed{255, 0, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
constexpr float kFrame = 1.0f / 60;

struct Kind {
    const char* name;
    TransitionKind kind;
};

const Kind kKinds[] = {
    {"RotoZoom", TransitionKind::RotoZoom},
    {"JumpZoom", TransitionKind::JumpZoom},
    {"MoveInLeft", TransitionKind::MoveInLeft},
    {"MoveInRight", TransitionKind::MoveInRight},
    {"MoveInBottom", TransitionKind::MoveInBottom},
    {"SlideInLeft", TransitionKind::SlideInLeft},
    {"SlideInRight", TransitionKind::SlideInRight},
    {"SlideInBottom", TransitionKind::SlideInBottom},
    {"SlideInTop", TransitionKind::SlideInTop},
    {"FlipX", TransitionKind::FlipX},
    {"FlipY", TransitionKind::FlipY},
    {"FadeWhite", TransitionKind::FadeWhite},
    {"FadeBlack", TransitionKind::FadeBlack},
    {"TileFadeTopRight", TransitionKind::TileFadeTopRight},
    {"TileFadeBottomLeft", TransitionKind::TileFadeBottomLeft},
    {"StripeFadeUp", TransitionKind::StripeFadeUp},
    {"StripeFadeDown", TransitionKind::StripeFadeDown},
    {"PageTurn", TransitionKind::PageTurn},
};

Scene* colourScene(Color4B colour) {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(colour));
    return scene;
}

double shareNear(const std::vector<Rgba>& frame, Rgba colour, int tolerance) {
    size_t n = 0;
    for (const Rgba& p : frame) {
        n += near(p, colour, tolerance) ? 1 : 0;
    }
    // An empty frame counts as a share of 0, which avoids dividing zero by zero.
    return frame.empty() ? 0 : static_cast<double>(n) / static_cast<double>(frame.size());
}

void keepShot(HeadlessEngine& e, const std::string& name) {
    const char* dir = std::getenv("PLATFORM_TEST_SHOTS");
    // Without the variable no picture is written. A failed save does not fail the test, as the
    // error text is dropped.
    if (dir != nullptr) {
        std::string error;
        e.renderer().saveScreenshot(std::string(dir) + "/" + name + ".png", error);
    }
}

class TransitionPixelTest : public ::testing::TestWithParam<RendererChoice> {
  protected:
    void SetUp() override {
        engine_ = std::make_unique<HeadlessEngine>(GetParam());
        ASSERT_TRUE(engine_->ok()) << engine_->error();
    }
    void TearDown() override {
        // The director outlives the fixture, so its scenes are cleared here, while the engine that
        // drew them still exists.
        Director::instance().reset();
        engine_.reset();
    }
    // Starts a transition from a red scene to a blue one.
    Transition* start(TransitionKind kind, float duration) {
        Director& director = Director::instance();
        director.runWithScene(colourScene(Color4B(255, 0, 0, 255)));
        director.mainLoop(kFrame, false);
        Transition* t = Transition::create(kind, duration, colourScene(Color4B(0, 0, 255, 255)));
        director.replaceScene(t);
        // The replacement is expected to have taken effect after this frame. The returned pointer
        // is for use while the transition runs; the tests leave it alone once it has ended.
        director.mainLoop(kFrame, false);
        EXPECT_EQ(director.getRunningScene(), t);
        return t;
    }
    void stepUntil(Transition* t, float progress) {
        // The small margin absorbs rounding in the summed frame times: at 0.49995 a target of 0.5
        // counts as reached, where a strict comparison would run one frame too many. The cap of
        // 600 frames, 10 seconds, ends the loop if progress stalls.
        for (int i = 0; i < 600 && t->progress() + 1e-4f < progress; ++i) {
            Director::instance().mainLoop(kFrame, false);
        }
    }

    std::unique_ptr<HeadlessEngine> engine_;
};

TEST_P(TransitionPixelTest, EveryKindMovesBetweenTheScenesAndEndsOnTheIncomingOne) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        Transition* t = start(k.kind, 0.5f);
        stepUntil(t, 0.5f);
        std::vector<Rgba> middle = engine_->frame();
        keepShot(*engine_, rendererName(GetParam()) + "_" + k.name);
        EXPECT_LT(shareNear(middle, kRed, 8), 0.95) << "nothing changed halfway";
        // Half of a 0.5 s transition leaves about 15 frames, so 40 run well past its end.
        for (int i = 0; i < 40; ++i) {
            Director::instance().mainLoop(kFrame, false);
        }
        EXPECT_FALSE(Director::instance().getRunningScene()->isTransition());
        EXPECT_GT(shareNear(engine_->frame(), kBlue, 2), 0.999);
        // Each kind starts again from a fresh red scene instead of the blue one just reached.
        Director::instance().reset();
    }
}

TEST_P(TransitionPixelTest, FadeThroughWhiteIsWhiteAtItsMiddleAndLastsItsDuration) {
    Transition* t = start(TransitionKind::FadeWhite, 1.0f);
    stepUntil(t, 0.25f);
    std::vector<Rgba> quarter = engine_->frame();
    // The first half of the fade goes from red to white, so a quarter of the way through the two
    // are mixed equally: green and blue are 255 / 2, about 128, while red stays at 255.
    EXPECT_TRUE(near(engine_->at(quarter, 240, 400), Rgba{255, 128, 128, 255}, 4))
        << describe(engine_->at(quarter, 240, 400));
    stepUntil(t, 0.5f);
    // One frame is 1/60, about 0.017, of this transition, so the check fails if stepping stopped a
    // frame early or late.
    EXPECT_NEAR(t->progress(), 0.5f, 1e-3f);
    EXPECT_GT(shareNear(engine_->frame(), Rgba{255, 255, 255, 255}, 1), 0.999);
    // Progress is 0.5 of a 1 s transition here, so it began half a second ago on the director's
    // clock. The total measured below may be off by one and a half frames.
    double started = Director::instance().getTotalTime() - 0.5;
    while (Director::instance().getRunningScene()->isTransition()) {
        Director::instance().mainLoop(kFrame, false);
    }
    EXPECT_NEAR(Director::instance().getTotalTime() - started, 1.0, kFrame * 1.5);
}

// The two frame-sized targets a slide is drawn through are held only while
// it is drawn; the next slide makes them again and still shows both scenes.
TEST_P(TransitionPixelTest, TargetsAreLetGoOnceATransitionHasEnded) {
    Transition* t = start(TransitionKind::SlideInLeft, 0.5f);
    const Rgba colours[2] = {kBlue, kRed};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const Rgba in = colours[round];
        const Rgba out = colours[1 - round];
        // The second round slides from the blue scene left by the first to a red one. It does not
        // call start(), which would put a new red scene on screen first.
        if (round > 0) {
            t = Transition::create(TransitionKind::SlideInLeft, 0.5f,
                                   colourScene(Color4B(in.r, in.g, in.b, 255)));
            Director::instance().replaceScene(t);
            Director::instance().mainLoop(kFrame, false);
        }
        stepUntil(t, 0.5f);
        std::vector<Rgba> middle = engine_->frame();
        EXPECT_TRUE(near(engine_->at(middle, 20, 400), in, 2));
        EXPECT_TRUE(near(engine_->at(middle, 460, 400), out, 2));
        EXPECT_TRUE(engine_->renderer().holdsTransitionTargets());
        while (Director::instance().getRunningScene()->isTransition()) {
            Director::instance().mainLoop(kFrame, false);
        }
        EXPECT_GT(shareNear(engine_->frame(), in, 2), 0.999);
        // Checked after a frame of the plain scene has been taken; the targets must be gone by
        // then.
        EXPECT_FALSE(engine_->renderer().holdsTransitionTargets());
    }
}

TEST_P(TransitionPixelTest, FadeThroughBlackIsBlackAtItsMiddle) {
    Transition* t = start(TransitionKind::FadeBlack, 1.0f);
    stepUntil(t, 0.5f);
    EXPECT_GT(shareNear(engine_->frame(), Rgba{0, 0, 0, 255}, 1), 0.999);
}

TEST_P(TransitionPixelTest, SlideInLeftShowsBothScenesSideBySide) {
    Transition* t = start(TransitionKind::SlideInLeft, 0.5f);
    stepUntil(t, 0.5f);
    std::vector<Rgba> frame = engine_->frame();
    // Eased: the incoming scene (from the left) covers about 70% of the width.
    EXPECT_TRUE(near(engine_->at(frame, 20, 400), kBlue, 2));
    EXPECT_TRUE(near(engine_->at(frame, 460, 400), kRed, 2));
    double blue = shareNear(frame, kBlue, 2);
    // Without easing the share would be 0.5 at this point, so the lower bound also shows that the
    // easing is applied.
    EXPECT_GT(blue, 0.6);
    EXPECT_LT(blue, 0.8);
}

// Every test above runs once per renderer, with the renderer's name as the suffix of the test
// name.
INSTANTIATE_TEST_SUITE_P(BothRenderers, TransitionPixelTest,
                         ::testing::Values(RendererChoice::Software, RendererChoice::OpenGL),
                         [](const auto& info) { return rendererName(info.param); });

}  // namespace
