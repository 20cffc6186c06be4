// A new visible size reaches every scene that can still be shown, once per
// change: scenes and the layers that covered the screen take the new size,
// nodes that place their content from the screen size hear of it, and the
// next frame is drawn even when nothing in it moved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

using namespace engine;

namespace {

// Notes each change it hears of.
class SizeListener : public Node {
  public:
    static SizeListener* create() {
        auto* node = new SizeListener();
        node->init();
        node->autorelease();
        return node;
    }
    void onVisibleSizeChanged(Size before, Size now) override {
        changes.push_back({before, now});
        Node::onVisibleSizeChanged(before, now);
    }
    struct Change {
        Size before, now;
    };
    std::vector<Change> changes;
};

// A scene placed once for the screen it was built for.
class FixedScene : public Scene {
  public:
    static FixedScene* create() {
        auto* scene = new FixedScene();
        scene->init();
        scene->autorelease();
        return scene;
    }
    bool followsVisibleSize() const override { return false; }
};

struct Built {
    Scene* scene;
    Layer* screenLayer;
    Layer* panel;  // smaller than the screen: keeps its size
    SizeListener* listener;
};

Built build() {
    Built b{Scene::create(), Layer::create(), Layer::create(), SizeListener::create()};
    b.panel->setContentSize(Size(200, 100));
    b.scene->addChild(b.screenLayer);
    b.scene->addChild(b.panel);
    b.screenLayer->addChild(b.listener);  // reached through its parent
    return b;
}

using VisibleSizeChangeTest = HeadlessFixture;

TEST_F(VisibleSizeChangeTest, EveryShownOrReturnableSceneIsToldOncePerChange) {
    Director& director = Director::instance();
    Built below = build();
    Built top = build();
    director.runWithScene(below.scene);
    director.pushScene(top.scene);
    stepFrames(1);

    setFrameSize(960, 1280);  // 480 x 640 design points
    setFrameSize(480, 640);   // another frame, the same visible size: no call
    for (const Built* b : {&below, &top}) {
        EXPECT_EQ(b->scene->getContentSize(), Size(480, 640));
        EXPECT_EQ(b->screenLayer->getContentSize(), Size(480, 640));
        EXPECT_EQ(b->panel->getContentSize(), Size(200, 100));
        ASSERT_EQ(b->listener->changes.size(), 1u);
        EXPECT_EQ(b->listener->changes[0].before, Size(480, 800));
        EXPECT_EQ(b->listener->changes[0].now, Size(480, 640));
    }
}

TEST_F(VisibleSizeChangeTest, TheNextFrameIsDrawnAfterAChange) {
    Director& director = Director::instance();
    director.runWithScene(build().scene);
    director.setRedrawOnlyOnChange(true);
    stepFrames(2);
    const unsigned long still = director.getDrawnFrameCount();
    stepFrames(2);
    EXPECT_EQ(director.getDrawnFrameCount(), still);
    setFrameSize(480, 1120);
    stepFrames(1);
    EXPECT_EQ(director.getDrawnFrameCount(), still + 1);
}

// While a scene that cannot follow is on the stack, running or in a
// transition, the visible size must stay; once it is gone it may change.
TEST_F(VisibleSizeChangeTest, AScenePlacedOnceHoldsTheSizeWhileItCanStillBeShown) {
    Director& director = Director::instance();
    director.runWithScene(build().scene);
    EXPECT_TRUE(director.scenesFollowVisibleSize());
    FixedScene* fixed = FixedScene::create();
    director.pushScene(fixed);
    EXPECT_FALSE(director.scenesFollowVisibleSize()) << "on the stack";
    stepFrames(1);
    EXPECT_FALSE(director.scenesFollowVisibleSize()) << "running";
    director.popSceneWith(
        [](Scene* below) { return Transition::create(TransitionKind::FadeWhite, 0.5f, below); });
    stepFrames(1);
    ASSERT_TRUE(director.isInTransition());
    EXPECT_FALSE(director.scenesFollowVisibleSize()) << "leaving in a transition";
    stepSeconds(1);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_TRUE(director.scenesFollowVisibleSize());
}

}  // namespace
