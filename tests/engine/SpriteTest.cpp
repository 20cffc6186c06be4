/*
 * Checks where a sprite gets its picture, size and look from, and what loading another picture
 * into it keeps or resets. Each test starts with a running scene and a temporary directory holding
 * two real PNG files and a broken one; its images folder is the search path, so pictures are named
 * without a folder. Sprites share pictures through the texture cache, so tests also look at its
 * size, the log lines and the calls of an installed loader. What was drawn is read back from the
 * renderer's calls.
 */
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/ImageLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

using namespace engine;

namespace {

class SpriteTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        dir_.writePng("images/tool.png", 120, 80);
        dir_.writePng("images/tool_x.png", 60, 50);
        // Found on the search path but not readable as a picture, which is a different failure
        // from a missing file.
        dir_.write("images/broken.png", "not a picture");
        FileUtils::instance().setResourceRoot(dir_.path());
        FileUtils::instance().setSearchPaths({"images"});
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
    }
    void TearDown() override {
        FileUtils::instance().reset();
        HeadlessFixture::TearDown();
    }
    TempDir dir_;
    Scene* scene_ = nullptr;
};

TEST_F(SpriteTest, PictureSizeComesFromThePngHeaderWithoutALoader) {
    Sprite* s = Sprite::create("tool.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(120, 80));
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 120, 80));
    EXPECT_EQ(s->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(s->pictureName(), "tool.png");
}

TEST_F(SpriteTest, PicturesLoadOnceThroughTheCache) {
    Sprite* a = Sprite::create("tool.png");
    Sprite* b = Sprite::create("tool.png");
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(TextureCache::instance().size(), 1u);
}

TEST_F(SpriteTest, MissingOrBrokenPictureGivesNullAndOneLogLine) {
    LogCapture log;
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    EXPECT_EQ(Sprite::create("broken.png"), nullptr);
    // The name was asked for twice, yet the failure is logged only the first time.
    EXPECT_EQ(log.count("nowhere.png"), 1u);
    EXPECT_EQ(log.count("broken.png"), 1u);
    EXPECT_EQ(log.lines().front().tag, Log::defaultTag());
}

TEST_F(SpriteTest, ReinitialisingKeepsPlaceAndActionsButResetsLook) {
    Sprite* s = Sprite::create("tool.png");
    scene_->addChild(s, 3, 12);
    Node* child = Node::create();
    s->addChild(child);
    s->setPosition(100, 100);
    s->setScale(1.5f);
    s->setRotation(30);
    s->setAnchorPoint(Point(0, 0));
    s->setColor(Color3B(10, 20, 30));
    // The fade is over after 0.25 s while the move takes a full second. At 0.5 s the sprite is
    // thus fully faded and the move is half done.
    s->runAction(FadeOut::create(0.25f));
    s->runAction(MoveBy::create(1.0f, Point(60, 0)));
    stepSeconds(0.5);
    EXPECT_EQ(s->getOpacity(), 0);
    ASSERT_TRUE(s->initWithFile("tool_x.png"));
    EXPECT_EQ(s->getContentSize(), Size(60, 50));
    EXPECT_EQ(s->pictureName(), "tool_x.png");
    EXPECT_EQ(s->getOpacity(), 255);  // a faded tool comes back visible
    EXPECT_EQ(s->getColor(), Color3B::white());
    EXPECT_EQ(s->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(s->getScale(), 1.5f);
    EXPECT_EQ(s->getRotation(), 30);
    EXPECT_EQ(s->getZOrder(), 3);
    EXPECT_EQ(s->getTag(), 12);
    EXPECT_EQ(s->getChildrenCount(), 1u);
    // This is the move; the fade had already finished before the new picture was loaded.
    EXPECT_EQ(s->numberOfRunningActions(), 1u);
    stepSeconds(0.5);
    // The move went on to its end across the change of picture: 100 + 60 = 160.
    EXPECT_NEAR(s->getPositionX(), 160, 1e-3);
}

TEST_F(SpriteTest, ReinitialisingFromAMissingPictureChangesNothing) {
    LogCapture log;
    Sprite* s = Sprite::create("tool.png");
    // A successful load would set the opacity to 255, so a 5 that stays shows the look was not
    // touched.
    s->setOpacity(5);
    EXPECT_FALSE(s->initWithFile("nowhere.png"));
    EXPECT_EQ(s->pictureName(), "tool.png");
    EXPECT_EQ(s->getOpacity(), 5);
}

TEST_F(SpriteTest, EmptySpriteWithRectDrawsSolidRectangle) {
    Sprite* s = Sprite::create();
    EXPECT_EQ(s->getContentSize(), Size());
    scene_->addChild(s);
    stepFrames(1);
    EXPECT_TRUE(renderer().calls().empty());  // nothing to draw yet
    s->setTextureRect(Rect(0, 0, 40, 20));
    s->setPosition(100, 100);
    s->setColor(Color3B(255, 0, 0));
    s->setOpacity(128);
    stepFrames(1);
    ASSERT_EQ(renderer().calls().size(), 1u);
    const DrawCall& call = renderer().calls()[0];
    EXPECT_EQ(call.name, "");
    // The position is the middle of the rectangle, so its corner lies at 100 - 40/2 = 80 and 100 -
    // 20/2 = 90.
    EXPECT_EQ(call.worldRect, Rect(80, 90, 40, 20));
    // The sprite's opacity arrives as the alpha of the draw colour.
    EXPECT_EQ(call.color, Color4B(255, 0, 0, 128));
}

TEST_F(SpriteTest, TextureRectSetsContentSize) {
    Sprite* s = Sprite::create("tool.png", Rect(10, 10, 30, 20));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(30, 20));
    EXPECT_EQ(s->getTextureRect(), Rect(10, 10, 30, 20));
}

TEST_F(SpriteTest, InstalledImageLoaderIsUsed) {
    // Ignores the file and reports 7 x 9, so the size tells whether the loader or the 120 x 80 PNG
    // header was used.
    struct FixedLoader : ImageLoader {
        int calls = 0;
        bool load(const std::string&, Texture& t) override {
            ++calls;
            t.setSize(7, 9);
            return true;
        }
    } loader;
    TextureCache::instance().setImageLoader(&loader);
    Sprite* s = Sprite::create("tool.png");
    Sprite::create("tool.png");
    // Taken out before the checks: the loader is a local, and a failing ASSERT_NE would return
    // with the cache still pointing at it.
    TextureCache::instance().setImageLoader(nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(7, 9));
    // Two sprites but one load, as the second picture came from the cache.
    EXPECT_EQ(loader.calls, 1);
}

}  // namespace
