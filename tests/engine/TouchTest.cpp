/*
 * Follows touches from injected input through the dispatcher to handlers, layers and gesture
 * recognisers. Input given to the inject calls waits until a frame is stepped, while cancelling
 * and removing a handler act at once. A targeted handler is offered each touch singly and, if it
 * claims it, holds it until it ends or is cancelled; a standard handler gets lists of touches and
 * claims nothing. Recorders write their calls into one shared log, so comparing the whole log
 * checks both who was called and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "LogCapture.h"
#include "engine/input/SwipeGestureRecognizer.h"
#include "engine/input/TapGestureRecognizer.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchHandler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Records every call as "<name>:<phase><id>" into a shared log.
class Recorder : public TouchHandler {
  public:
    // The log is kept by reference and must outlive the recorder. claims is the answer given to
    // each touch offered singly. In the log, small phase letters stand for single-touch calls and
    // capitals for calls with a list.
    Recorder(std::string name, std::vector<std::string>& log, bool claims = true)
        : name_(std::move(name)), log_(log), claims_(claims) {}

    // Runs in the middle of a dispatch, after the call is logged, so a test can change the set of
    // handlers at that point.
    std::function<void()> onBegan;

    bool onTouchBegan(Touch* t) override {
        add("b", t);
        if (onBegan) {
            onBegan();
        }
        // Read after the hook has run, so a hook must not destroy its own recorder.
        return claims_;
    }
    void onTouchMoved(Touch* t) override { add("m", t); }
    void onTouchEnded(Touch* t) override { add("e", t); }
    void onTouchCancelled(Touch* t) override { add("c", t); }
    void onTouchesBegan(const std::vector<Touch*>& ts) override { addAll("B", ts); }
    void onTouchesMoved(const std::vector<Touch*>& ts) override { addAll("M", ts); }
    void onTouchesEnded(const std::vector<Touch*>& ts) override { addAll("E", ts); }
    void onTouchesCancelled(const std::vector<Touch*>& ts) override { addAll("C", ts); }

  private:
    void add(const char* phase, Touch* t) {
        log_.push_back(name_ + ":" + phase + std::to_string(t->getId()));
    }
    // All ids go into one entry: touches 0 and 1 beginning together give "std:B01".
    void addAll(const char* phase, const std::vector<Touch*>& ts) {
        std::string s = name_ + ":" + phase;
        for (Touch* t : ts) {
            s += std::to_string(t->getId());
        }
        log_.push_back(s);
    }
    std::string name_;
    std::vector<std::string>& log_;
    bool claims_;
};

class TouchTest : public HeadlessFixture {
  protected:
    TouchDispatcher& dispatcher() { return Director::instance().getTouchDispatcher(); }
    std::vector<std::string> log_;
};

using Log_ = std::vector<std::string>;

TEST_F(TouchTest, TargetedHandlersGoByPriorityAndSwallowingHidesTheTouch) {
    struct Handler {
        const char* name;
        int priority;
        bool swallows;
        bool claims;
    };
    struct Case {
        const char* name;
        std::vector<Handler> handlers;  // in registration order
        Log_ expected;                  // for one tap (down, move, up) of touch 0
    } cases[] = {
        {"lower priority first; swallowing claim hides the touch",
         {{"menu", 5, true, true}, {"pause", -200, true, true}},
         {"pause:b0", "pause:m0", "pause:e0"}},
        {"no claim: the next handler gets it",
         {{"pause", -200, true, false}, {"menu", 5, true, true}},
         {"pause:b0", "menu:b0", "menu:m0", "menu:e0"}},
        {"claim without swallowing: both see it",
         {{"a", 0, false, true}, {"b", 1, true, true}},
         {"a:b0", "b:b0", "a:m0", "b:m0", "a:e0", "b:e0"}},
        {"equal priorities keep registration order",
         {{"first", -128, false, true}, {"second", -128, false, true}},
         {"first:b0", "second:b0", "first:m0", "second:m0", "first:e0", "second:e0"}},
        {"standard handlers get what is not swallowed",
         {{"std", 0, false, false}, {"t", 10, false, true}},
         {"t:b0", "std:B0", "t:m0", "std:M0", "t:e0", "std:E0"}},
        {"standard handlers see nothing of a swallowed touch",
         {{"std", -500, false, false}, {"t", 10, true, true}},
         {"t:b0", "t:m0", "t:e0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        // The dispatcher is given plain pointers, so each recorder lives on the heap and keeps its
        // address when the vector grows.
        std::vector<std::unique_ptr<Recorder>> handlers;
        for (const Handler& h : c.handlers) {
            handlers.push_back(std::make_unique<Recorder>(h.name, log_, h.claims));
            // The name "std" picks standard registration. Swallowing is not passed on then, and
            // claims has no effect because the list calls return nothing.
            if (std::string(h.name) == "std") {
                dispatcher().addStandardHandler(handlers.back().get(), h.priority);
            } else {
                dispatcher().addTargetedHandler(handlers.back().get(), h.priority, h.swallows);
            }
        }
        touchDown(0, 100, 100);
        touchMove(0, 110, 100);
        touchUp(0, 110, 100);
        EXPECT_EQ(log_, c.expected);
        // Empties the dispatcher before this round's recorders are destroyed, so that the next
        // case starts without handlers.
        dispatcher().removeAll();
    }
}

TEST_F(TouchTest, OnlyTheHolderGetsMovesAndEndsOfItsTouch) {
    Recorder a("a", log_, true), b("b", log_, true);
    dispatcher().addTargetedHandler(&a, 0, true);
    dispatcher().addTargetedHandler(&b, 1, true);
    dispatcher().injectBegan(0, Point(10, 10));
    // Delivers touch 0 while a is still first, so a claims and swallows it and b never hears of
    // it.
    stepFrames(1);
    dispatcher().setPriority(&b, -1);  // b now comes first, but a holds touch 0
    dispatcher().injectBegan(1, Point(20, 20));
    dispatcher().injectMoved(0, Point(11, 10));
    dispatcher().injectEnded(0, Point(11, 10));
    dispatcher().injectEnded(1, Point(20, 20));
    // One frame delivers all four inputs, phase by phase: began, moved, ended. b is now asked
    // first and swallows touch 1, so a gets no call for it; the move of touch 0 still goes to a
    // alone.
    stepFrames(1);
    // Both ends come in one event: handlers in priority order, each with the touch it holds.
    EXPECT_EQ(log_, (Log_{"a:b0", "b:b1", "a:m0", "b:e1", "a:e0"}));
}

TEST_F(TouchTest, CancelGoesToWhoeverHoldsTheTouch) {
    Recorder a("a", log_, true);
    Recorder s("std", log_, false);
    // Not swallowing, so that the standard handler sees the touch as well.
    dispatcher().addTargetedHandler(&a, 0, false);
    dispatcher().addStandardHandler(&s, 0);
    touchDown(3, 10, 10);
    touchCancel(3);
    // The standard handler is told of the cancel too, although its recorder never claimed
    // anything.
    EXPECT_EQ(log_, (Log_{"a:b3", "std:B3", "a:c3", "std:C3"}));
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
}

TEST_F(TouchTest, StandardHandlersGetAllTouchesOfAFrameTogether) {
    Recorder s("std", log_, false);
    dispatcher().addStandardHandler(&s, 0);
    dispatcher().injectBegan(0, Point(10, 10));
    dispatcher().injectBegan(1, Point(50, 50));
    stepFrames(1);
    dispatcher().injectMoved(0, Point(12, 10));
    dispatcher().injectMoved(1, Point(52, 50));
    dispatcher().injectMoved(0, Point(14, 10));  // same finger again: a new event
    // The first two moves share one call, "std:M01". The third repeats finger 0 and so starts a
    // second call, "std:M0", instead of overwriting the earlier position.
    stepFrames(1);
    EXPECT_EQ(log_, (Log_{"std:B01", "std:M01", "std:M0"}));
}

TEST_F(TouchTest, HandlersAddedOrRemovedInsideACallbackAreSafe) {
    Recorder a("a", log_, false), b("b", log_, false), c("c", log_, true);
    // Changes the handlers while the began is being handed round: b, still waiting for its turn,
    // goes, and c is put in front of a.
    a.onBegan = [&] {
        dispatcher().removeHandler(&b);
        dispatcher().addTargetedHandler(&c, -1000, true);
    };
    dispatcher().addTargetedHandler(&a, 0, true);
    dispatcher().addTargetedHandler(&b, 1, true);
    touchDown(0, 10, 10);
    // Nobody holds touch 0 by now: a refused it, b was removed and c was never offered it. The up
    // therefore adds no entry.
    touchUp(0, 10, 10);
    // b was removed before its turn; c joins from the next event.
    EXPECT_EQ(log_, (Log_{"a:b0"}));
    log_.clear();
    tap(10, 10);
    // c comes first and swallows the touch, so a is not asked this time.
    EXPECT_EQ(log_, (Log_{"c:b0", "c:e0"}));
}

TEST_F(TouchTest, HandlerThatRemovesItselfMidTouchGetsNoMoreCalls) {
    Recorder a("a", log_, true);
    // The recorder still answers true after removing itself. That late claim must not earn it the
    // ended call, and no cancel is sent either, as the touch was not yet held when it left.
    a.onBegan = [&] { dispatcher().removeHandler(&a); };
    dispatcher().addTargetedHandler(&a, 0, true);
    tap(10, 10);
    EXPECT_EQ(log_, (Log_{"a:b0"}));
}

TEST_F(TouchTest, ADestroyedHandlerIsNeverCalledAgain) {
    auto a = std::make_unique<Recorder>("a", log_, true);
    Recorder b("b", log_, false);
    // Must not swallow, since b has to be offered the same touch after a has claimed it.
    dispatcher().addTargetedHandler(a.get(), 0, false);
    dispatcher().addTargetedHandler(&b, 1, false);
    b.onBegan = [&] { a.reset(); };  // a holds the touch and dies
    touchDown(0, 10, 10);
    touchUp(0, 10, 10);
    tap(10, 10);
    // The test never unregisters a; destroying it has to be enough. The second "b:b0" is from the
    // tap, and since b refuses every touch it gets no ended calls.
    EXPECT_EQ(log_, (Log_{"a:b0", "b:b0", "b:b0"}));
    EXPECT_TRUE(dispatcher().hasHandler(&b));
}

TEST_F(TouchTest, RemovingAHolderCancelsItsTouchesInsideTheCall) {
    Recorder a("a", log_, true), s("std", log_, false), idle("idle", log_, false);
    dispatcher().addTargetedHandler(&a, 0, false);
    dispatcher().addStandardHandler(&s, 0);
    dispatcher().addTargetedHandler(&idle, 1, false);
    dispatcher().injectBegan(1, Point(10, 10));
    dispatcher().injectBegan(2, Point(20, 20));
    stepFrames(1);
    log_.clear();
    // No frame is stepped between this call and the check, so the cancels must come from inside
    // removeHandler. A targeted handler gets one call for each touch it holds, a standard one gets
    // a single call with both.
    dispatcher().removeHandler(&a);
    EXPECT_EQ(log_, (Log_{"a:c1", "a:c2"}));
    dispatcher().removeHandler(&s);
    EXPECT_EQ(log_, (Log_{"a:c1", "a:c2", "std:C12"}));
    dispatcher().removeHandler(&idle);  // holds nothing: no call
    touchUp(1, 10, 10);
    touchUp(2, 20, 20);
    EXPECT_EQ(log_.size(), 3u);
    // The touches themselves go on without a handler and still have to be cleared when the fingers
    // come up.
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
}

TEST_F(TouchTest, CancellingEveryTouchReachesHoldersAtOnceAndTheRestOfTheTouchIsIgnored) {
    Recorder a("a", log_, true);
    dispatcher().addTargetedHandler(&a, 0, true);
    touchDown(4, 10, 10);
    // Still waiting for a frame when the cancel comes, and must be dropped: no "a:m4" appears in
    // the log.
    dispatcher().injectMoved(4, Point(12, 10));
    dispatcher().cancelAllTouches();
    EXPECT_EQ(log_, (Log_{"a:b4", "a:c4"}));
    stepFrames(1);
    // The finger comes up only after its touch was cancelled, so this must not reach a as an ended
    // call.
    touchUp(4, 12, 10);
    EXPECT_EQ(log_.size(), 2u);
    tap(10, 10);
    // The handler is still registered, and a new touch reaches it as usual.
    EXPECT_EQ(log_, (Log_{"a:b4", "a:c4", "a:b0", "a:e0"}));
}

TEST_F(TouchTest, LocationsAreDesignPointsFromTopLeftPixels) {
    setFrameSize(720, 1280);  // scale 1.5; design 480 x 854
    struct Probe : TouchHandler {
        Point at, start, view;
        bool onTouchBegan(Touch* t) override {
            start = t->getLocation();
            return true;
        }
        void onTouchMoved(Touch* t) override {
            at = t->getLocation();
            view = t->getLocationInView();
        }
    } probe;
    dispatcher().addTargetedHandler(&probe, 0, true);
    touchDown(0, 0, 0);
    touchMove(0, 150, 1280);
    // Pixels count down from the top and design points count up from the bottom, so pixel y 0 is
    // design y 854.
    EXPECT_EQ(probe.start, Point(0, 854));
    // 150 / 1.5 = 100 across. Down the screen, 1280 / 1.5 is about 853.3, which leaves y at about
    // 0.7 and not exactly 0.
    EXPECT_EQ(probe.at, Point(100, 854 - 1280 / 1.5f));
    // The view location keeps the raw pixels, neither scaled nor turned over.
    EXPECT_EQ(probe.view, Point(150, 1280));
    dispatcher().removeAll();
}

TEST_F(TouchTest, StrayAndStormyInputIsSurvived) {
    LogCapture capture;
    Recorder s("std", log_, false);
    dispatcher().addStandardHandler(&s, 0);
    touchMove(9, 1, 1);  // never went down
    touchUp(9, 1, 1);
    EXPECT_TRUE(log_.empty());
    // Far more fingers in one frame than are tracked: at most 10 stay active, and the log gets one
    // or two lines rather than one for every touch dropped.
    for (int i = 0; i < 2000; ++i) {
        dispatcher().injectBegan(i, Point(1, 1));
    }
    stepFrames(1);
    EXPECT_LE(dispatcher().activeTouchCount(), 10u);
    EXPECT_GE(capture.count("touch storm"), 1u);
    EXPECT_LE(capture.count("touch storm"), 2u);
    // Down again without coming up: the stale touch is cancelled first.
    log_.clear();
    // Touch 0 was the first of the storm and is still down. The expected "std:C0" closes it before
    // "std:B0" opens the new one, so handlers never see two begans in a row for one id.
    touchDown(0, 5, 5);
    EXPECT_EQ(log_, (Log_{"std:C0", "std:B0"}));
}

class LayerTouchTest : public TouchTest {
  protected:
    // Logs "began" for a touch offered singly and "Began" for a list, so the log shows which mode
    // the layer was registered in. log has to be set before a touch arrives, as it is used without
    // a check; makeLayer does so.
    struct TouchLayer : Layer {
        std::vector<std::string>* log = nullptr;
        bool onTouchBegan(Touch*) override {
            log->push_back("began");
            return true;
        }
        void onTouchesBegan(const std::vector<Touch*>&) override { log->push_back("Began"); }
    };
    TouchLayer* makeLayer() {
        auto* layer = new TouchLayer();
        layer->init();
        // Hands the layer over to the engine's release pool, so callers add it to a scene and do
        // not delete it.
        layer->autorelease();
        layer->log = &log_;
        return layer;
    }
};

TEST_F(LayerTouchTest, LayerRegistersOnEnterAndUnregistersOnExit) {
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    TouchLayer* layer = makeLayer();
    layer->setTouchEnabled(true);
    layer->setTouchMode(TouchMode::OneByOne);
    // Enabling touches only records the wish while the layer is outside the running scene;
    // addChild then brings the registration.
    EXPECT_FALSE(dispatcher().hasHandler(layer));
    scene->addChild(layer);
    EXPECT_TRUE(dispatcher().hasHandler(layer));
    tap(10, 10);
    layer->removeFromParent();
    tap(10, 10);
    // One entry for two taps: the second came after the layer had left the scene.
    EXPECT_EQ(log_, (Log_{"began"}));
}

TEST_F(LayerTouchTest, TouchModeAndEnableSwitchWhileRunning) {
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    TouchLayer* layer = makeLayer();
    scene->addChild(layer);
    layer->setTouchEnabled(true);
    tap(10, 10);
    // The layer is registered already, so the new mode has to take effect at once, without leaving
    // and entering the scene.
    layer->setTouchMode(TouchMode::OneByOne);
    tap(10, 10);
    layer->setTouchEnabled(false);
    tap(10, 10);
    // The first tap came as a list, the mode a layer has when none is set; the second came singly,
    // and the third found touches disabled.
    EXPECT_EQ(log_, (Log_{"Began", "began"}));
}

class GestureTest : public LayerTouchTest {};

TEST_F(GestureTest, RecognisersSeeTouchesThatAHandlerSwallows) {
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    TouchLayer* layer = makeLayer();
    layer->setTouchMode(TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    // This layer claims every touch offered to it, and the recognisers added below must hear the
    // touches all the same.
    scene->addChild(layer);
    std::vector<SwipeDirection> swipes;
    int taps = 0;
    layer->addChild(SwipeGestureRecognizer::create([&](SwipeDirection d) { swipes.push_back(d); },
                                                   SwipeUp | SwipeDown));
    layer->addChild(TapGestureRecognizer::create([&] { ++taps; }));
    tap(200, 400);
    EXPECT_EQ(taps, 1);
    // Up on screen: pixel y falls.
    touchDown(0, 200, 400);
    touchMove(0, 200, 350);
    touchUp(0, 200, 300);
    EXPECT_EQ(swipes, std::vector<SwipeDirection>{SwipeUp});
    // The swipe must not count as a tap as well, so the count stays at 1.
    EXPECT_EQ(taps, 1);
}

TEST_F(GestureTest, SwipeNeedsSixtyPointsWithinSixHundredMilliseconds) {
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    std::vector<SwipeDirection> swipes;
    scene->addChild(SwipeGestureRecognizer::create([&](SwipeDirection d) { swipes.push_back(d); }));
    // Both limits are included: 60 points fire and 59 do not, 36 frames (0.6 s) fire and 37 do
    // not. The larger axis gives the direction, so 70 to the left with 10 down is a left swipe.
    // Pixel y grows downwards, so 400 to 480 is down. dir is only looked at when fires is true.
    struct Case {
        Point from, to;
        int frames;  // between down and up
        bool fires;
        SwipeDirection dir;
    } cases[] = {
        {{100, 400}, {160, 400}, 5, true, SwipeRight},
        {{100, 400}, {159, 400}, 5, false, SwipeRight},
        {{100, 400}, {30, 410}, 5, true, SwipeLeft},
        {{100, 400}, {100, 480}, 5, true, SwipeDown},
        {{100, 400}, {200, 400}, 36, true, SwipeRight},  // 0.6 s exactly
        {{100, 400}, {200, 400}, 37, false, SwipeRight},
    };
    for (const Case& c : cases) {
        swipes.clear();
        touchDown(0, c.from.x, c.from.y);
        // One frame fewer, because touchUp steps the last one itself; down and up are then exactly
        // c.frames apart.
        stepFrames(c.frames - 1);
        touchUp(0, c.to.x, c.to.y);
        if (c.fires) {
            EXPECT_EQ(swipes, std::vector<SwipeDirection>{c.dir}) << c.to.x << "," << c.to.y;
        } else {
            EXPECT_TRUE(swipes.empty()) << c.to.x << "," << c.to.y << " " << c.frames;
        }
    }
}

TEST_F(GestureTest, RecogniserOutsideTheRunningSceneHearsNothing) {
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    int taps = 0;
    // Held by a RefPtr because it has no parent at first and again after removeFromParent, and
    // must live through both taps made then.
    RefPtr<TapGestureRecognizer> r(TapGestureRecognizer::create([&] { ++taps; }));
    tap(10, 10);
    scene->addChild(r.get());
    tap(10, 10);
    r->removeFromParent();
    tap(10, 10);
    // Only the middle tap counts, the one made while the recogniser was in the running scene.
    EXPECT_EQ(taps, 1);
}

}  // namespace
