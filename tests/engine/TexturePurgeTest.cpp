// When a scene ends, the texture cache lets go of the pictures that no live
// node uses any more; pictures of scenes still on the stack, or shared with
// the new scene, stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "TempDir.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/core/HeapTrim.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/Transition.h"

using namespace engine;

namespace {

class TexturePurgeTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        for (const char* name : {"a.png", "b.png", "shared.png", "f1.png", "f2.png"}) {
            dir_.writePng(name, 20, 10);
        }
        FileUtils::instance().setResourceRoot(dir_.path());
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        FileUtils::instance().reset();
    }
    static bool cached(const std::string& name) {
        size_t before = TextureCache::instance().size();
        TextureCache::instance().addImage(name);
        bool was = TextureCache::instance().size() == before;
        return was;
    }

    enginetest::TempDir dir_;
};

TEST_F(TexturePurgeTest, PicturesOfAnEndedSceneGoSharedOnesStay) {
    Director& director = Director::instance();
    director.runWithScene(sceneOfPictures({"a.png", "shared.png"}));
    stepFrames(1);
    EXPECT_EQ(TextureCache::instance().size(), 2u);
    director.replaceScene(sceneOfPictures({"b.png", "shared.png"}));
    stepFrames(1);
    EXPECT_EQ(TextureCache::instance().size(), 2u);
    EXPECT_TRUE(cached("b.png"));
    EXPECT_TRUE(cached("shared.png"));
    EXPECT_FALSE(cached("a.png"));  // (loaded again by the look)
}

TEST_F(TexturePurgeTest, AScenePushedOverKeepsThePicturesOfTheOneBelow) {
    Director& director = Director::instance();
    director.runWithScene(sceneOfPictures({"a.png"}));
    stepFrames(1);
    director.pushScene(
        Transition::create(TransitionKind::FadeWhite, 0.5f, sceneOfPictures({"b.png"})));
    stepFrames(40);
    ASSERT_FALSE(director.isInTransition());
    EXPECT_TRUE(cached("a.png"));
    EXPECT_TRUE(cached("b.png"));
    director.popScene();
    stepFrames(1);
    EXPECT_TRUE(cached("a.png"));
    EXPECT_EQ(TextureCache::instance().size(), 1u);
}

TEST_F(TexturePurgeTest, AnEndedAnimationsFramesGoWithItsScene) {
    Director& director = Director::instance();
    Scene* splash = sceneOfPictures({"a.png"});
    director.runWithScene(splash);
    static_cast<Sprite*>(splash->getChildren()[0])
        ->runAction(FrameAnimation::create({"f1.png", "f2.png"}, 0.2f));
    stepFrames(20);
    EXPECT_EQ(TextureCache::instance().size(), 3u);
    director.replaceScene(sceneOfPictures({"b.png"}));
    stepFrames(1);
    EXPECT_EQ(TextureCache::instance().size(), 1u);
    EXPECT_TRUE(cached("b.png"));
}

// Freed memory goes back to the system once per ended scene, half a second
// after it ended (not in the scene-change frames), and not while nothing ends.
TEST_F(TexturePurgeTest, FreedMemoryIsGivenBackHalfASecondAfterASceneEnds) {
    Director& director = Director::instance();
    director.runWithScene(sceneOfPictures({"a.png"}));
    stepFrames(60);
    const unsigned long before = HeapTrim::runs();
    director.replaceScene(sceneOfPictures({"b.png"}));
    stepFrames(29);
    EXPECT_EQ(HeapTrim::runs(), before);
    stepFrames(2);
    EXPECT_EQ(HeapTrim::runs(), before + 1);
    stepFrames(120);
    EXPECT_EQ(HeapTrim::runs(), before + 1);
    // Two scene ends close together: one trim, after the later.
    director.replaceScene(sceneOfPictures({"a.png"}));
    stepFrames(10);
    director.replaceScene(sceneOfPictures({"b.png"}));
    stepFrames(29);
    EXPECT_EQ(HeapTrim::runs(), before + 1);
    stepFrames(2);
    EXPECT_EQ(HeapTrim::runs(), before + 2);
}

}  // namespace
