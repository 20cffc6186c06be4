// The state dump: its sections, the node tree and the audio section, on the
// device-free engine (no renderer, the silent audio backend).
#include <gtest/gtest.h>

#include <fstream>

#include "PlatformFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Label.h"

using namespace engine;
using nlohmann::json;

namespace {

// The dump reads process-wide singletons, so each test starts and ends with all of them reset, and
// with a temporary folder as the resource root.
class StateDumpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::instance().reset();
        // Installing null selects the silent backend, so no sound device is needed.
        AudioEngine::install(nullptr);
        // Each test writes its own ball.png in a new folder. A cached texture from an earlier test
        // would hide that file.
        TextureCache::instance().removeAll();
        FileUtils::instance().setResourceRoot(dir_.path());
        platformtest::writePng(dir_.file("ball.png"), 40, 20, platformtest::Rgba{255, 0, 0, 255});
    }
    void TearDown() override {
        // Tests that registered neither section come through here too, so removing an unknown name
        // has to be accepted. Cleaning up here rather than in the test body also covers a test
        // that stops at a failed ASSERT.
        StateDump::instance().unregisterSection("scenes");
        StateDump::instance().unregisterSection("store");
        Director::instance().reset();
        TextureCache::instance().removeAll();
        // This runs before dir_ is destroyed, so the resource root never points at a deleted
        // folder.
        FileUtils::instance().reset();
        AudioEngine::install(nullptr);
    }
    platformtest::TempDir dir_;
};

TEST_F(StateDumpTest, HasEverySectionEvenBeforeAnyScene) {
    json dump = StateDump::instance().build();
    // The keys are checked before any is read with [], because on a non-const json that adds a
    // missing key as null, and the is_null check below would then pass for a section that does not
    // exist.
    for (const char* key : {"time", "running", "scenes", "tree", "audio", "analytics"}) {
        EXPECT_TRUE(dump.contains(key)) << key;
    }
    EXPECT_TRUE(dump["running"].is_null());
    EXPECT_EQ(dump["scenes"], json::array());
    EXPECT_EQ(dump["analytics"], json::array());
}

// Builds a small tree: scene, layer, then a ball at z 2 and a hidden node at z -1 that holds a
// label.
TEST_F(StateDumpTest, TreeShowsEachNodeWithWorldPositionAndInheritedVisibility) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    layer->setPosition(100, 50);
    Sprite* ball = Sprite::create("ball.png");
    ASSERT_NE(ball, nullptr);
    ball->setPosition(20, 30);
    ball->setScale(2);
    ball->setRotation(90);
    ball->setOpacity(128);
    ball->setTag(7);
    Node* hidden = Node::create();
    hidden->setVisible(false);
    Label* label = Label::create("hello", "Arial", 20);
    label->setPosition(5, 5);
    hidden->addChild(label, 3);
    // The ball is added before the hidden node although its z is higher, so the dump must sort by
    // z and not keep the order of adding.
    layer->addChild(ball, 2);
    layer->addChild(hidden, -1);
    scene->addChild(layer);
    Director::instance().runWithScene(scene);
    Director::instance().mainLoop(1.0f / 60, false);

    json dump = StateDump::instance().build();
    EXPECT_EQ(dump["running"], "Scene");
    EXPECT_EQ(dump["scenes"], json::array({"Scene"}));
    // A single frame of 1/60 s has run since the reset.
    EXPECT_NEAR(dump["time"].get<double>(), 1.0 / 60, 1e-6);
    // This and the names below are references into dump, which must stay alive and unchanged while
    // they are used.
    const json& tree = dump["tree"];
    EXPECT_EQ(tree["type"], "Scene");
    const json& l = tree["children"][0];
    EXPECT_EQ(l["type"], "Layer");
    ASSERT_EQ(l["children"].size(), 2u);
    const json& h = l["children"][0];  // z -1 sorts first
    EXPECT_EQ(h["z"], -1);
    EXPECT_FALSE(h["visible"]);
    const json& text = h["children"][0];
    EXPECT_EQ(text["type"], "Label");
    EXPECT_EQ(text["text"], "hello");
    EXPECT_FALSE(text["visible"]) << "a visible node under a hidden parent is not visible";
    const json& b = l["children"][1];
    EXPECT_EQ(b["type"], "Sprite");
    EXPECT_EQ(b["picture"], "ball.png");
    EXPECT_EQ(b["tag"], 7);
    // The layer's 100, 50 plus the ball's own 20, 30 gives 120, 80. Scale and rotation turn about
    // the anchor and leave it in place.
    EXPECT_EQ(b["x"], 120.0);  // the anchor point in world coordinates
    EXPECT_EQ(b["y"], 80.0);
    // Width and height are the picture's own 40 x 20. The scale of 2 is reported apart and not
    // multiplied in.
    EXPECT_EQ(b["width"], 40.0);
    EXPECT_EQ(b["height"], 20.0);
    EXPECT_EQ(b["scaleX"], 2.0);
    EXPECT_EQ(b["rotation"], 90.0);
    EXPECT_EQ(b["opacity"], 128);
    EXPECT_TRUE(b["visible"]);
    // Keys that suit one kind of node are left out elsewhere rather than written empty: text for
    // the label, picture for the sprite.
    EXPECT_FALSE(b.contains("text"));
    EXPECT_FALSE(h.contains("picture"));
}

// One placement of the ball in one window, and the box the dump must give for it. World y grows
// upwards but the box is measured from the top, so the expected y is the window height minus the
// ball's upper edge.
struct ScreenBoxCase {
    const char* name;
    float frameWidth, frameHeight;  // window pixels
    float anchorX, anchorY;
    float scale, rotation;
    json screen;  // expected box in window pixels, top-left origin
};

class StateDumpScreenBoxTest : public StateDumpTest,
                               public ::testing::WithParamInterface<ScreenBoxCase> {};

// The first case spans x 100 to 140 and y 70 to 90, so its top is 800 - 90 = 710. In the third, 80
// x 40 turned by 90 degrees becomes 40 x 80, reaching up to y 120, so its top is 800 - 120 = 680.
TEST_P(StateDumpScreenBoxTest, EveryNodeGivesItsAnchorAndItsBoxInWindowPixels) {
    const ScreenBoxCase& c = GetParam();
    Director::instance().setFrameSize(c.frameWidth, c.frameHeight);
    // With the design width fixed at 480, a 1536-pixel window has 1536 / 480 = 3.2 pixels to a
    // point. In that case the ball's upper edge at y 100 gives (800 - 100) * 3.2 = 2240, and its
    // 40 x 20 becomes 128 x 64.
    Director::instance().setDesignResolutionFixedWidth(480);
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    layer->setPosition(100, 50);
    Sprite* ball = Sprite::create("ball.png");  // 40 x 20
    ASSERT_NE(ball, nullptr);
    ball->setAnchorPoint(Point(c.anchorX, c.anchorY));
    ball->setPosition(20, 30);
    ball->setScale(c.scale);
    ball->setRotation(c.rotation);
    layer->addChild(ball);
    scene->addChild(layer);
    Director::instance().runWithScene(scene);
    Director::instance().mainLoop(1.0f / 60, false);

    // The path leads from the scene to the layer to the ball. The node is copied out, since a
    // reference would dangle once the temporary dump is gone.
    const json b = StateDump::instance().build()["tree"]["children"][0]["children"][0];
    EXPECT_EQ(b["anchorX"], c.anchorX);
    EXPECT_EQ(b["anchorY"], c.anchorY);
    EXPECT_EQ(b["screen"], c.screen);
    const json l = StateDump::instance().build()["tree"]["children"][0];
    EXPECT_EQ(l["screen"]["width"], c.frameWidth) << "a layer covers the window";
}

// The ball's anchor is at (120, 80) in design points on an 800-point-high
// design screen (height 800 for both frames below).
INSTANTIATE_TEST_SUITE_P(
    Boxes, StateDumpScreenBoxTest,
    ::testing::Values(
        ScreenBoxCase{"CentredSmallWindow", 480, 800, 0.5f, 0.5f, 1, 0,
                      json{{"x", 100.0}, {"y", 710.0}, {"width", 40.0}, {"height", 20.0}}},
        ScreenBoxCase{"CornerAnchorLargeWindow", 1536, 2560, 0, 0, 1, 0,
                      json{{"x", 384.0}, {"y", 2240.0}, {"width", 128.0}, {"height", 64.0}}},
        ScreenBoxCase{"ScaledAndTurned", 480, 800, 0.5f, 0.5f, 2, 90,
                      json{{"x", 100.0}, {"y", 680.0}, {"width", 40.0}, {"height", 80.0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateDumpTest, RegisteredSectionsAddToOrReplaceTheBuiltInOnes) {
    StateDump& dump = StateDump::instance();
    dump.registerSection("store", [] { return json{{"bgmVolume", 1.0}}; });
    dump.registerSection("scenes", [] { return json::array({"HomeScene", "HelpScene"}); });
    // A second registration under the same name replaces the first and is not added to it.
    dump.registerSection("scenes", [] { return json::array({"SplashScene"}); });
    json built = dump.build();
    EXPECT_EQ(built["store"]["bgmVolume"], 1.0);
    EXPECT_EQ(built["scenes"], json::array({"SplashScene"}));
    dump.unregisterSection("scenes");
    // Removing the section brings back the built-in one, not the earlier registration. With no
    // scene running, that is an empty array.
    EXPECT_EQ(dump.build()["scenes"], json::array());
}

TEST_F(StateDumpTest, AudioSectionShowsMusicEffectsAndTheLog) {
    AudioEngine& audio = AudioEngine::instance();
    // No ogg file was written to the resource folder. With the silent backend the state is still
    // tracked from the calls.
    audio.playBackgroundMusic("home.ogg", true);
    audio.pauseBackgroundMusic();
    audio.setBackgroundMusicVolume(0.5f);
    unsigned a = audio.playEffect("pop.ogg");
    unsigned b = audio.playEffect("hum.ogg", true);
    // Only the second effect is paused, so the section has to keep a state for each id.
    audio.pauseEffect(b);
    json section = StateDump::instance().build()["audio"];
    EXPECT_EQ(section["music"],
              (json{{"file", "home.ogg"}, {"state", "paused"}, {"loop", true}, {"volume", 0.5}}));
    ASSERT_EQ(section["effects"].size(), 2u);
    EXPECT_EQ(section["effects"][0], (json{{"id", a}, {"file", "pop.ogg"}, {"state", "playing"}}));
    EXPECT_EQ(section["effects"][1], (json{{"id", b}, {"file", "hum.ogg"}, {"state", "paused"}}));
    const json& log = section["log"];
    // This is a lower bound, as the log may hold more entries than the calls that start sounds.
    // The first entry has time 0.0 because no frame has run, and id 0 because it is music and not
    // an effect.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(
        log[0],
        (json{{"time", 0.0}, {"file", "home.ogg"}, {"action", "playBackgroundMusic"}, {"id", 0}}));
    audio.stopBackgroundMusic();
    // After a stop, the music entry stays in the dump with the state stopped.
    EXPECT_EQ(StateDump::instance().build()["audio"]["music"]["state"], "stopped");
}

TEST_F(StateDumpTest, WritesOneJsonObjectToAFile) {
    std::string path = dir_.file("dump.json");
    EXPECT_TRUE(StateDump::instance().writeFile(path));
    std::ifstream in(path);
    // The parser throws on text after the first value, so this also proves that the file holds
    // just one.
    json read = json::parse(in);
    EXPECT_TRUE(read.is_object());
    // The capture starts just before the failing write, so the count covers that write alone.
    platformtest::LogCapture log;
    // The folder no/such does not exist and writeFile does not create it: it returns false and
    // logs the failure once.
    EXPECT_FALSE(StateDump::instance().writeFile(dir_.file("no/such/dir.json")));
    EXPECT_EQ(log.count("cannot write"), 1);
}

}  // namespace
