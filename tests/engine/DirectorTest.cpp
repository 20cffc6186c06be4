/*
 * Drives the Director frame by frame on a headless fixture and checks scene changes, transitions,
 * pausing, touch delivery and object lifetimes. LoggedScene appends its lifecycle calls to one
 * shared list, which the tests compare as a whole, so order counts as much as presence. A push,
 * pop or replace is only a request that the next frame carries out, which is why stepFrames
 * follows it. New scenes are autoreleased and the pool lets go of them while frames are stepped;
 * from then on a scene lives only as long as the Director holds it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "LogCapture.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"

using namespace engine;

namespace {

// A global, so that an entry made in a destructor outlives its scene.
std::vector<std::string> g_events;

// A scene that logs its lifecycle calls as "<name>.<call>".
class LoggedScene : public Scene {
  public:
    // Sets the name before init, so that any event logged from then on carries it. The result is
    // autoreleased and survives the next drain only if something else, such as the Director,
    // retains it.
    static LoggedScene* create(const std::string& name) {
        auto* s = new LoggedScene();
        s->name_ = name;
        s->init();
        s->autorelease();
        return s;
    }
    // Like the other overrides, calls the base first, so the entry appears once Scene has done its
    // part.
    void onEnter() override {
        Scene::onEnter();
        g_events.push_back(name_ + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        g_events.push_back(name_ + ".finish");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        g_events.push_back(name_ + ".exitStart");
    }
    void onExit() override {
        Scene::onExit();
        g_events.push_back(name_ + ".exit");
    }
    // Marks the moment the last reference goes, which tells a released scene from one the stack
    // still keeps.
    ~LoggedScene() override { g_events.push_back(name_ + ".destroyed"); }

  private:
    std::string name_;
};

using Events = std::vector<std::string>;

class DirectorTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Cleared after the base SetUp, so a test starts with an empty list whatever was logged
        // before.
        g_events.clear();
    }
    Director& director() { return Director::instance(); }
};

TEST_F(DirectorTest, FixedWidthPolicy) {
    struct Case {
        float w, h;
        float scale;
        Size win;
    } cases[] = {
        {480, 800, 1, {480, 800}},
        {720, 1280, 1.5f, {480, 854}},  // 853.33 rounded up
        {1080, 1920, 2.25f, {480, 854}},
        {240, 320, 0.5f, {480, 640}},
    };
    // The scale is the frame width over 480, and the window height is the frame height over that
    // scale, rounded up: 1280 / 1.5 and 1920 / 2.25 are both 853.33 and give 854.
    for (const Case& c : cases) {
        director().setFrameSize(c.w, c.h);
        director().setDesignResolutionFixedWidth(480);
        EXPECT_FLOAT_EQ(director().getViewScale(), c.scale);
        EXPECT_EQ(director().getWinSize(), c.win);
        EXPECT_EQ(director().getFrameSize(), Size(c.w, c.h));
    }
    // Only the frame size is set again; the fixed width of 480 from the loop still applies and
    // brings the scale back to 1.5.
    director().setFrameSize(720, 1280);
    // Frame y runs down and GL y runs up. The bottom edge at 1280 is 853.33 design units down, so
    // it lands at 0.67 rather than 0 because the height was rounded up to 854.
    EXPECT_EQ(director().convertToGL(Point(0, 1280)), Point(0, 854 - 1280 / 1.5f));
    EXPECT_EQ(director().convertToGL(Point(720, 0)), Point(480, 854));
    Point ui = director().convertToUI(Point(480, 854));
    EXPECT_NEAR(ui.x, 720, 1e-3);
    EXPECT_NEAR(ui.y, 0, 1e-3);
}

TEST_F(DirectorTest, PushKeepsTheOutgoingSceneBelowAndPopReturnsToIt) {
    auto* a = LoggedScene::create("A");
    director().runWithScene(a);
    // The first scene enters at once, without waiting for a frame.
    EXPECT_EQ(g_events, (Events{"A.enter", "A.finish"}));
    g_events.clear();
    auto* b = LoggedScene::create("B");
    director().pushScene(b);
    EXPECT_EQ(director().getSceneStack(), (std::vector<Scene*>{a, b}));
    EXPECT_EQ(director().getRunningScene(), a);  // switches in the next frame
    stepFrames(1);
    EXPECT_EQ(director().getRunningScene(), b);
    EXPECT_EQ(g_events, (Events{"A.exitStart", "A.exit", "B.enter", "B.finish"}));
    EXPECT_FALSE(a->isRunning());
    g_events.clear();
    director().popScene();
    stepFrames(1);
    EXPECT_EQ(director().getRunningScene(), a);
    // The pop drops the last reference to B, so it dies before A is entered again. A was kept by
    // the stack and is the same object as before.
    EXPECT_EQ(g_events, (Events{"B.exitStart", "B.exit", "B.destroyed", "A.enter", "A.finish"}));
}

TEST_F(DirectorTest, ReplaceReleasesTheReplacedScene) {
    director().runWithScene(LoggedScene::create("A"));
    stepFrames(1);  // the pool lets go of A
    director().replaceScene(LoggedScene::create("B"));
    stepFrames(1);
    EXPECT_EQ(director().getSceneStack().size(), 1u);
    // The stack held the last reference to A, so A is destroyed before B enters.
    EXPECT_EQ(g_events, (Events{"A.enter", "A.finish", "A.exitStart", "A.exit", "A.destroyed",
                                "B.enter", "B.finish"}));
}

TEST_F(DirectorTest, PopWithOneSceneLeftDoesNothing) {
    auto* a = LoggedScene::create("A");
    director().runWithScene(a);
    LogCapture log;
    director().popScene();
    EXPECT_EQ(log.lines().size(), 1u);
    stepFrames(1);
    EXPECT_EQ(director().getRunningScene(), a);
}

TEST_F(DirectorTest, PausedSceneBelowKeepsItsActionsFrozen) {
    Scene* a = Scene::create();
    Node* n = Node::create();
    a->addChild(n);
    director().runWithScene(a);
    n->runAction(MoveBy::create(1, Point(60, 0)));
    stepFrames(30);
    director().pushScene(Scene::create());
    stepFrames(60);
    // A one-second move of 60 units covers one unit per frame: about 30 before the push and one
    // more in the frame of the push. The 60 frames under the pushed scene add nothing, and the
    // tolerance allows one frame either way.
    EXPECT_NEAR(n->getPositionX(), 31, 1.01);  // the push frame still stepped it
    director().popScene();
    // About 29 units remain, so 60 frames are more than enough, and a finished move stays at its
    // end.
    stepFrames(60);
    EXPECT_NEAR(n->getPositionX(), 60, 1e-3);
}

TEST_F(DirectorTest, TransitionRunsItsDurationThenLeavesTheIncomingScene) {
    auto* a = LoggedScene::create("A");
    director().runWithScene(a);
    g_events.clear();
    auto* b = LoggedScene::create("B");
    director().pushScene(Transition::create(TransitionKind::FadeWhite, 1.0f, b));
    stepFrames(1);
    EXPECT_TRUE(director().isInTransition());
    // Each scene has had only the first half of its calls; A.exit and B.finish wait for the end of
    // the transition.
    EXPECT_EQ(g_events, (Events{"A.exitStart", "B.enter"}));
    EXPECT_TRUE(a->isRunning());  // the outgoing scene still runs and is drawn
    // The frame that started the transition adds no time, so 59 more reach 59/60 s, just short of
    // the end.
    stepFrames(59);
    EXPECT_TRUE(director().isInTransition());
    stepFrames(1);  // 1.0 s after the transition started
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().getRunningScene(), b);
    // The stack ends up holding b itself, with no transition left in it.
    EXPECT_EQ(director().getSceneStack(), (std::vector<Scene*>{a, b}));
    EXPECT_EQ(g_events, (Events{"A.exitStart", "B.enter", "A.exit", "B.finish"}));
    EXPECT_FALSE(a->isRunning());
}

TEST_F(DirectorTest, ANewSceneChangeCutsARunningTransitionShort) {
    auto* a = LoggedScene::create("A");
    director().runWithScene(a);
    auto* b = LoggedScene::create("B");
    director().pushScene(Transition::create(TransitionKind::FadeWhite, 1.0f, b));
    stepFrames(10);
    g_events.clear();
    auto* c = LoggedScene::create("C");
    director().pushScene(Transition::create(TransitionKind::FadeWhite, 1.0f, c));
    stepFrames(1);
    // The first transition is completed before the second begins: A exits and B finishes entering,
    // and only then does B start to leave. No scene misses a call because it was interrupted.
    EXPECT_EQ(g_events, (Events{"A.exit", "B.finish", "B.exitStart", "C.enter"}));
    stepSeconds(1);
    EXPECT_EQ(director().getRunningScene(), c);
    EXPECT_EQ(director().getSceneStack(), (std::vector<Scene*>{a, b, c}));
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
    EXPECT_TRUE(c->isRunning());
}

TEST_F(DirectorTest, TransitionDrawsBothScenes) {
    Scene* a = Scene::create();
    Sprite* sa = Sprite::create();
    sa->setTextureRect(Rect(0, 0, 10, 10));
    a->addChild(sa);
    director().runWithScene(a);
    Scene* b = Scene::create();
    Sprite* sb = Sprite::create();
    sb->setTextureRect(Rect(0, 0, 20, 20));
    b->addChild(sb);
    director().replaceScene(Transition::create(TransitionKind::SlideInLeft, 0.5f, b));
    stepFrames(2);
    // One call for the transition, then the outgoing sprite and the incoming one, told apart by
    // their sizes.
    ASSERT_EQ(renderer().calls().size(), 3u);
    EXPECT_EQ(renderer().calls()[0].type, DrawCall::Type::Transition);
    EXPECT_EQ(renderer().calls()[1].worldRect.size, Size(10, 10));
    EXPECT_EQ(renderer().calls()[2].worldRect.size, Size(20, 20));
    // 30 frames are 0.5 s, which ends the slide and leaves only the incoming sprite to draw.
    stepFrames(30);
    EXPECT_EQ(renderer().calls().size(), 1u);
}

TEST_F(DirectorTest, TouchesAreNotDispatchedDuringATransition) {
    struct Counter : TouchHandler {
        int began = 0, ended = 0;
        void onTouchesBegan(const std::vector<Touch*>&) override { ++began; }
        void onTouchesEnded(const std::vector<Touch*>&) override { ++ended; }
    } counter;
    director().getTouchDispatcher().addStandardHandler(&counter, 0);
    director().runWithScene(Scene::create());
    director().pushScene(Transition::create(TransitionKind::FadeWhite, 0.5f, Scene::create()));
    stepFrames(1);
    touchDown(0, 10, 10);
    stepSeconds(0.5);
    touchUp(0, 10, 10);  // began while dropped: its end is dropped too
    tap(10, 10);
    // Only the tap counts, as it begins and ends after the transition.
    EXPECT_EQ(counter.began, 1);
    EXPECT_EQ(counter.ended, 1);
    // The handler is a local, so the dispatcher must give up its pointer before this function
    // returns.
    director().getTouchDispatcher().removeHandler(&counter);
}

TEST_F(DirectorTest, PopSceneWithShowsTheSceneBelowThroughATransition) {
    auto* a = LoggedScene::create("A");
    director().runWithScene(a);
    director().pushScene(LoggedScene::create("help"));
    stepFrames(1);
    g_events.clear();
    // The callback gets the scene under the popped one and returns what to run, here a fade that
    // ends in that scene.
    director().popSceneWith(
        [](Scene* below) { return Transition::create(TransitionKind::FadeBlack, 0.5f, below); });
    stepFrames(1);
    EXPECT_EQ(g_events, (Events{"help.exitStart", "A.enter"}));
    stepSeconds(0.5);
    EXPECT_EQ(director().getRunningScene(), a);
    EXPECT_EQ(director().getSceneStack(), std::vector<Scene*>{a});
    // The popped scene stays alive through the whole fade and is destroyed only after A.finish.
    EXPECT_EQ(g_events,
              (Events{"help.exitStart", "A.enter", "help.exit", "A.finish", "help.destroyed"}));
}

TEST_F(DirectorTest, RemoveFromStackReleasesAnUnreachableScene) {
    auto* a = LoggedScene::create("A");
    director().runWithScene(a);
    auto* b = LoggedScene::create("B");
    director().pushScene(b);
    stepFrames(1);
    LogCapture log;
    director().removeFromStack(b);  // running: refused
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(director().getSceneStack().size(), 2u);
    g_events.clear();
    // The stack holds the last reference to A, so it dies at once, without a frame being stepped.
    // No exit is logged, since A already left when B came in.
    director().removeFromStack(a);
    EXPECT_EQ(g_events, Events{"A.destroyed"});
    EXPECT_EQ(director().getSceneStack(), std::vector<Scene*>{b});
}

TEST_F(DirectorTest, APoppedSceneLeavesNoObjectBehind) {
    director().runWithScene(Scene::create());
    // Lets the pool release its objects first, so that the baseline counts only those that last.
    stepFrames(1);
    long before = Ref::liveObjectCount();
    Scene* busy = Scene::create();
    Layer* layer = Layer::create();
    layer->setTouchEnabled(true);
    busy->addChild(layer);
    for (int i = 0; i < 20; ++i) {
        Sprite* s = Sprite::create();
        // An endless action never finishes by itself, so leaving the scene has to clear it from
        // the manager. A reference left behind by an action or a timer would show in the final
        // count.
        s->runAction(RepeatForever::create(RotateBy::create(1, 90)));
        s->schedule([](float) {}, "tick", 0.5f);
        layer->addChild(s);
    }
    director().pushScene(Transition::create(TransitionKind::FadeWhite, 0.5f, busy));
    // Runs past the 0.5 s fade, so that busy is the running scene when it is popped.
    stepSeconds(1);
    EXPECT_GT(Ref::liveObjectCount(), before);
    director().popScene();
    stepFrames(1);
    EXPECT_EQ(Ref::liveObjectCount(), before);
    EXPECT_EQ(director().getActionManager().size(), 0u);
}

TEST_F(DirectorTest, ResetLeavesNothingAlive) {
    long start = liveObjectsAtStart();
    director().runWithScene(Scene::create());
    director().pushScene(Transition::create(TransitionKind::FadeWhite, 1, Scene::create()));
    stepFrames(10);  // mid-transition
    // Reset has to let go of both scenes and the unfinished transition without another frame to
    // help.
    director().reset();
    EXPECT_EQ(Ref::liveObjectCount(), start);
    EXPECT_EQ(director().getRunningScene(), nullptr);
}

TEST_F(DirectorTest, PauseStopsTimeButNotDrawing) {
    Scene* a = Scene::create();
    Sprite* s = Sprite::create();
    s->setTextureRect(Rect(0, 0, 5, 5));
    a->addChild(s);
    director().runWithScene(a);
    director().pause();
    EXPECT_TRUE(director().isPaused());
    unsigned long frames = renderer().frameCount();
    stepFrames(3);
    // Pausing still lets all 3 frames through, and the last one holds the sprite's single draw
    // call.
    EXPECT_EQ(renderer().frameCount(), frames + 3);
    EXPECT_EQ(renderer().calls().size(), 1u);
    director().resume();
    EXPECT_FALSE(director().isPaused());
}

}  // namespace
