// With redraw-on-change on, the director draws a frame only when it would
// look different from the last one drawn; a still screen draws nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "TempDir.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/core/Create.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

// Draws a line whose end is a plain member: no node property changes when
// it moves, only what the draw call issues.
class Stroke : public Node {
  public:
    static Stroke* create() { return engine::create<Stroke>(); }
    void draw(Renderer& r, const AffineTransform& t) override {
        r.setLineWidth(4);
        r.drawLine(Point(0, 0), end, t);
    }
    Point end{100, 100};
};

// Each test starts with a sprite, a label and a stroke in a running scene, redraw-on-change
// switched on and no frame stepped yet. The first drawnOver(1) of a test therefore takes up the
// scene's initial drawing.
class RedrawOnChangeTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        FileUtils::instance().setResourceRoot(dir_.path());
        FileUtils::instance().setSearchPaths({""});
        dir_.writePng("a.png", 40, 40);
        dir_.writePng("b.png", 40, 40);
        scene_ = Scene::create();
        sprite_ = Sprite::create("a.png");
        sprite_->setPosition(100, 100);
        label_ = Label::create("hello", "font.ttf", 20);
        label_->setPosition(240, 600);
        stroke_ = Stroke::create();
        scene_->addChild(sprite_);
        scene_->addChild(label_);
        scene_->addChild(stroke_);
        Director::instance().runWithScene(scene_);
        Director::instance().setRedrawOnlyOnChange(true);
    }
    // The base class ends the engine side first, and only then is the file root reset. dir_ is a
    // member, so the directory still exists while both run.
    void TearDown() override {
        HeadlessFixture::TearDown();
        FileUtils::instance().reset();
    }
    // Frames drawn by the next `frames` frames.
    unsigned long drawnOver(int frames) {
        // The counter runs on through the test, so only the difference tells what these frames
        // drew.
        unsigned long before = Director::instance().getDrawnFrameCount();
        stepFrames(frames);
        return Director::instance().getDrawnFrameCount() - before;
    }

  public:
    // Public because the table of changes reaches these members through a RedrawOnChangeTest
    // reference, which a derived test class may not do with protected ones.
    enginetest::TempDir dir_;
    Scene* scene_ = nullptr;
    Sprite* sprite_ = nullptr;
    Label* label_ = nullptr;
    Stroke* stroke_ = nullptr;
};

TEST_F(RedrawOnChangeTest, AStillScreenIsDrawnOnceAndThenLeftAlone) {
    EXPECT_EQ(drawnOver(1), 1u);
    EXPECT_EQ(drawnOver(120), 0u);
    // An action that changes nothing visible draws nothing either.
    sprite_->runAction(DelayTime::create(1));
    // 30 frames are half a second, so the one-second delay is still running when this is checked.
    EXPECT_EQ(drawnOver(30), 0u);
    Director::instance().requestRedraw();
    // One request is good for one frame: of the five stepped, only one is drawn.
    EXPECT_EQ(drawnOver(5), 1u);
    // A touch that lands on nothing changes nothing.
    tap(10, 10);
    EXPECT_EQ(drawnOver(5), 0u);
}

// One named edit of the fixture's scene; the name shows up in the failure message.
struct Change {
    const char* name;
    std::function<void(RedrawOnChangeTest&)> apply;
};

TEST_F(RedrawOnChangeTest, EveryVisibleChangeDrawsOneFrame) {
    // Filled in by "child added" and used by the two entries that reorder and remove that child,
    // so these must stay after it. The lambdas capture it by reference because it is still null
    // when the table is built.
    Sprite* other = nullptr;
    // The entries run in order on one scene and add up: "shown again" is only a change because
    // "hidden" came before it. A new entry must make a visible difference to the state left by
    // those above it.
    const Change changes[] = {
        {"moved", [](auto& t) { t.sprite_->setPosition(101, 100); }},
        {"turned", [](auto& t) { t.sprite_->setRotation(10); }},
        {"scaled", [](auto& t) { t.sprite_->setScale(1.5f); }},
        {"faded", [](auto& t) { t.sprite_->setOpacity(100); }},
        {"tinted", [](auto& t) { t.sprite_->setColor(Color3B(255, 0, 0)); }},
        {"mirrored", [](auto& t) { t.sprite_->setFlipX(true); }},
        {"hidden", [](auto& t) { t.sprite_->setVisible(false); }},
        {"shown again", [](auto& t) { t.sprite_->setVisible(true); }},
        {"other picture",
         [](auto& t) { t.sprite_->setDisplayTexture(TextureCache::instance().addImage("b.png")); }},
        {"part of the picture", [](auto& t) { t.sprite_->setTextureRect(Rect(0, 0, 20, 40)); }},
        {"parent moved", [](auto& t) { t.scene_->setPosition(0, 1); }},
        {"text changed", [](auto& t) { t.label_->setString("world"); }},
        {"child added",
         [&other](auto& t) {
             other = Sprite::create("b.png");
             other->setPosition(100, 100);
             t.scene_->addChild(other);
         }},
        {"drawing order changed", [&other](auto&) { other->setZOrder(-1); }},
        {"child removed", [&other](auto&) { other->removeFromParent(); }},
        {"custom drawing changed", [](auto& t) { t.stroke_->end = Point(100, 120); }},
        {"clear colour", [](auto&) { Director::instance().setClearColor(Color4F(1, 1, 1, 1)); }},
    };
    // Uses up the first drawing of the scene, which would otherwise be counted for the first
    // change.
    drawnOver(1);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // As in the game, the change comes from code the frame loop runs.
        scene_->scheduleOnce([&](float) { change.apply(*this); }, "change", 0);
        // The frame that runs the call-back must also draw its result; the three frames after it
        // show that the change does not keep the screen redrawing.
        EXPECT_EQ(drawnOver(1), 1u);
        EXPECT_EQ(drawnOver(3), 0u);
    }
    // A call-back that changes nothing visible draws nothing.
    scene_->scheduleOnce([this](float) { sprite_->setPosition(sprite_->getPosition()); }, "same",
                         0);
    // The position written equals the one already held, so the frame would look like the last one
    // and is skipped.
    EXPECT_EQ(drawnOver(1), 0u);
}

TEST_F(RedrawOnChangeTest, RunningActionsAndTransitionsDrawEveryFrame) {
    drawnOver(1);
    // 60 points a second is one point a frame, so no two frames in a row look alike.
    sprite_->runAction(RepeatForever::create(MoveBy::create(1, Point(60, 0))));
    EXPECT_EQ(drawnOver(30), 30u);
    sprite_->stopAllActions();
    // Stopping leaves the sprite where it is, so there is nothing new to draw.
    EXPECT_EQ(drawnOver(30), 0u);

    Scene* next = Scene::create();
    next->addChild(ColorLayer::create(Color4B(0, 0, 255, 255)));
    Director::instance().replaceScene(Transition::create(TransitionKind::FadeWhite, 0.5f, next));
    // The transition lasts 0.5 s, which is these 30 frames.
    EXPECT_EQ(drawnOver(30), 30u);
    EXPECT_GE(drawnOver(5), 1u);  // the scene on its own once the transition is over
    EXPECT_EQ(runningScene(), next);
    EXPECT_EQ(drawnOver(30), 0u);
}

TEST_F(RedrawOnChangeTest, OffByDefaultEveryFrameIsDrawn) {
    Director::instance().setRedrawOnlyOnChange(false);
    // Counted at the renderer here, so the check does not lean on the director's own count of
    // drawn frames.
    unsigned long before = renderer().frameCount();
    stepFrames(10);
    EXPECT_EQ(renderer().frameCount() - before, 10u);
    Director::instance().reset();
    EXPECT_FALSE(Director::instance().isRedrawOnlyOnChange());
}

}  // namespace
