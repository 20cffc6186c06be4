// In a window, a frame that would show pictures still being decoded (or
// decoded and not yet made into textures) is held back, the window keeping
// the last frame, until they are ready or the hold runs out. A new scene so
// shows complete instead of stopping a frame to decode and upload. A frame
// whose update ran long (a scene built) is drawn in the next frame.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "TempDir.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/ImageLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/Transition.h"

using namespace engine;

namespace {

constexpr int kHoldFrames = 10;

// Every picture "decodes" in the background until the test says it is done.
class ManualDecoder : public ImageLoader {
  public:
    bool load(const std::string&, Texture&) override { return false; }
    bool loadInBackground(const std::string& fullPath, Texture& texture) override {
        auto done = std::make_shared<bool>(false);
        done_[fullPath.substr(fullPath.find_last_of('/') + 1)] = done;
        texture.setPendingLoad([this](Texture& t) { t.setBackendHandle(&handle_, nullptr); },
                               [done] { return *done; });
        return true;
    }
    void finish(const std::string& name) { *done_.at(name) = true; }

  private:
    std::map<std::string, std::shared_ptr<bool>> done_;
    int handle_ = 0;
};

// Records like the recording renderer and, like the window's renderer,
// finishes a pending picture before drawing it (the wait a hold avoids);
// counts those.
class WaitingRenderer : public RecordingRenderer {
  public:
    void drawSprite(const SpriteQuad& quad, const AffineTransform& nodeToWorld) override {
        if (quad.texture != nullptr && quad.texture->isPending()) {
            ++waitedFor;
            quad.texture->finishLoad();
        }
        RecordingRenderer::drawSprite(quad, nodeToWorld);
    }
    // As the window draws it: only the scenes the transition shows now.
    void drawTransition(const TransitionFrame& transition, const std::function<void()>& drawOut,
                        const std::function<void()>& drawIn) override {
        RecordingRenderer::drawTransition(
            transition, transition.showsOut() ? drawOut : [] {},
            transition.showsIn() ? drawIn : [] {});
    }
    int waitedFor = 0;
};

class PictureHoldTest : public enginetest::HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        for (const char* name : {"old.png", "a.png", "b.png", "c.png"}) {
            dir_.writePng(name, 20, 10);
        }
        FileUtils::instance().setResourceRoot(dir_.path());
        TextureCache::instance().setImageLoader(&decoder_);
        Director& director = Director::instance();
        director.setRenderer(&renderer_);
        director.setRedrawOnlyOnChange(true);
        director.setPictureHoldFrames(kHoldFrames);
        director.runWithScene(sceneOfPictures({"old.png"}));
        decoder_.finish("old.png");
        stepFrames(2);
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        TextureCache::instance().setImageLoader(nullptr);
        FileUtils::instance().reset();
    }
    // Steps one frame; whether it was drawn.
    bool drawnNow() {
        unsigned long before = Director::instance().getDrawnFrameCount();
        stepFrames(1);
        return Director::instance().getDrawnFrameCount() != before;
    }
    enginetest::TempDir dir_;
    ManualDecoder decoder_;
    WaitingRenderer renderer_;
};

TEST_F(PictureHoldTest, ANewSceneShowsOnceEveryPictureIsReady) {
    Director::instance().replaceScene(sceneOfPictures({"a.png", "b.png"}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(drawnNow()) << "frame " << i << " drawn with pictures still decoding";
    }
    decoder_.finish("a.png");
    EXPECT_FALSE(drawnNow()) << "drawn with b.png still decoding";
    decoder_.finish("b.png");
    EXPECT_TRUE(drawnNow());
    EXPECT_EQ(renderer_.callsNamed("a.png").size(), 1u);
    EXPECT_EQ(renderer_.callsNamed("b.png").size(), 1u);
    EXPECT_EQ(renderer_.waitedFor, 0);
    EXPECT_EQ(Director::instance().getHeldFrameCount(), 5u);
    EXPECT_FALSE(drawnNow()) << "a still screen after the hold is left alone";
}

TEST_F(PictureHoldTest, AHoldEndsAfterItsFramesAndThePictureIsFinishedWhenDrawn) {
    Director::instance().replaceScene(sceneOfPictures({"a.png"}));
    int held = 0;
    while (!drawnNow() && held < 100) {
        ++held;
    }
    EXPECT_EQ(held, kHoldFrames);
    EXPECT_EQ(renderer_.waitedFor, 1);
    EXPECT_EQ(TextureCache::instance().pendingCount(), 0u);
    // The next picture to show waits its own full hold again.
    Sprite* late = Sprite::create("b.png");
    Director::instance().getRunningScene()->addChild(late);
    Director::instance().requestRedraw();  // added from outside the frame loop
    held = 0;
    while (!drawnNow() && held < 100) {
        ++held;
    }
    EXPECT_EQ(held, kHoldFrames);
}

TEST_F(PictureHoldTest, OffByDefaultAndWithoutRedrawOnChange) {
    Director& director = Director::instance();
    director.setPictureHoldFrames(0);
    director.replaceScene(sceneOfPictures({"a.png"}));
    EXPECT_TRUE(drawnNow());
    director.setPictureHoldFrames(kHoldFrames);
    director.setRedrawOnlyOnChange(false);
    director.replaceScene(sceneOfPictures({"b.png"}));
    EXPECT_TRUE(drawnNow());
    EXPECT_EQ(director.getHeldFrameCount(), 0u);
}

// A fade shows the outgoing scene in its first half: the incoming scene's
// pictures decode meanwhile without holding a frame; in the second half
// they must be there.
TEST_F(PictureHoldTest, AFadeHoldsOnlyForTheSceneItShows) {
    Transition* fade =
        Transition::create(TransitionKind::FadeWhite, 1.0f, sceneOfPictures({"a.png"}));
    Director::instance().replaceScene(fade);
    while (fade->progress() < 0.45f) {
        ASSERT_TRUE(drawnNow()) << "held at " << fade->progress();
    }
    stepSeconds(0.1);
    ASSERT_TRUE(fade->showsInScene());
    EXPECT_FALSE(drawnNow());
    decoder_.finish("a.png");
    EXPECT_TRUE(drawnNow());
    EXPECT_EQ(renderer_.callsNamed("a.png").size(), 1u);
}

// A scene replaced before its pictures were ready never shows; the next one
// shows at once when its pictures are ready, and the unshown scene's
// pictures are let go while still decoding.
TEST_F(PictureHoldTest, AChangeCutShortDropsTheHeldSceneAndItsPictures) {
    Director& director = Director::instance();
    director.replaceScene(
        Transition::create(TransitionKind::FadeWhite, 1.0f, sceneOfPictures({"a.png", "b.png"})));
    stepSeconds(0.6);  // the fade shows its incoming scene: held
    EXPECT_FALSE(drawnNow());
    Sprite* ready = Sprite::create("old.png");
    Scene* next = Scene::create();
    next->addChild(ready);
    director.replaceScene(next);
    EXPECT_TRUE(drawnNow());
    EXPECT_EQ(director.getRunningScene(), next);
    EXPECT_EQ(renderer_.callsNamed("old.png").size(), 1u);
    EXPECT_EQ(renderer_.waitedFor, 0);
    stepFrames(1);
    EXPECT_EQ(TextureCache::instance().pendingCount(), 0u);
    decoder_.finish("a.png");  // a decode ending after its texture went is harmless
    EXPECT_FALSE(drawnNow());
}

// Real time is the test's own: a call-back "takes" what it adds to the clock.
class LongUpdateTest : public PictureHoldTest {
  protected:
    void SetUp() override {
        PictureHoldTest::SetUp();
        Director::instance().setLongUpdateMs(8);
        Director::instance().setWorkClock([this] { return clockMs_; });
    }
    // The next frame's update takes `ms`.
    void nextUpdateTakes(double ms) {
        Director::instance().getRunningScene()->scheduleOnce([this, ms](float) { clockMs_ += ms; },
                                                             "slow", 0);
    }
    double clockMs_ = 0;
};

TEST_F(LongUpdateTest, ALongUpdateIsDrawnInTheNextFrame) {
    Scene* next = sceneOfPictures({"old.png"});
    next->getChildren().front()->setPosition(40, 50);  // looks different from the last scene
    Director::instance().replaceScene(next);
    EXPECT_TRUE(drawnNow());
    nextUpdateTakes(20);
    next->getChildren().front()->setPosition(50, 50);
    EXPECT_FALSE(drawnNow()) << "built and drawn in one frame";
    EXPECT_TRUE(drawnNow()) << "a still screen after a put-off frame is still drawn";
    EXPECT_EQ(renderer_.callsNamed("old.png").size(), 1u);
    nextUpdateTakes(5);
    next->getChildren().front()->setPosition(60, 50);
    EXPECT_TRUE(drawnNow()) << "a short update";
}

TEST_F(LongUpdateTest, OnlyOnceInAWhileSoLongUpdatesEveryFrameStillDraw) {
    Scene* next = sceneOfPictures({"old.png"});
    Director::instance().replaceScene(next);
    stepFrames(1);
    int drawn = 0;
    for (int i = 0; i < 20; ++i) {
        nextUpdateTakes(20);
        next->getChildren().front()->setPosition(10.0f + i, 50);
        drawn += drawnNow() ? 1 : 0;
    }
    EXPECT_EQ(drawn, 19);
}

}  // namespace
