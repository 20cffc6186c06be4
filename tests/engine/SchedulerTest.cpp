/*
 * Pins down when scheduled call-backs fire by stepping a clock of 60 frames a second and recording
 * frame numbers or run counts. Call-backs are mostly scheduled through a node in the running
 * scene, and once on the director's scheduler with a plain address as target. Target and key
 * together name a timer, so scheduling the same key again renews it instead of adding another.
 * Pausing, unscheduling or the death of the target decides whether it still runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HeadlessFixture.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class SchedulerTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
        node_ = Node::create();
        scene_->addChild(node_);
    }
    // Rounded, not cut off, so that a clock reading just under 0.5 s still counts as frame 30 and
    // not 29.
    int frameNow() const { return static_cast<int>(std::lround(now() * 60)); }
    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
};

TEST_F(SchedulerTest, IntervalCallbacksRunWhenTheirTimeIsReached) {
    // expected lists frames counted from the moment of scheduling. An interval of 0.5 s is 30
    // frames, so 95 frames give runs at 30, 60 and 90; an interval of 0 runs every frame.
    struct Case {
        float interval;
        int frames;
        std::vector<int> expected;
    } cases[] = {
        {0, 3, {1, 2, 3}},
        {0.5f, 95, {30, 60, 90}},
        {8, 60 * 17, {480, 960}},
        {0.25f, 31, {15, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        Node* n = Node::create();
        scene_->addChild(n);
        std::vector<int> fired;
        // The clock goes on from case to case, so each case counts from its own start.
        int base = frameNow();
        n->schedule([&](float) { fired.push_back(frameNow() - base); }, "cb", c.interval);
        stepFrames(c.frames);
        EXPECT_EQ(fired, c.expected);
        // The call-back refers to fired and base of this round, so its node has to go before they
        // do.
        n->removeFromParent();
    }
}

TEST_F(SchedulerTest, CallbackGetsTheTimeSinceItsLastRun) {
    std::vector<float> dts;
    node_->schedule([&](float dt) { dts.push_back(dt); }, "cb", 0.5f);
    stepFrames(60);
    ASSERT_EQ(dts.size(), 2u);
    EXPECT_NEAR(dts[0], 0.5, 1e-4);
    EXPECT_NEAR(dts[1], 0.5, 1e-4);
}

TEST_F(SchedulerTest, SchedulingAgainOnlyRenewsTheInterval) {
    int runs = 0;
    auto cb = [&](float) { ++runs; };
    node_->schedule(cb, "voice", 1.0f);
    stepFrames(30);
    node_->schedule(cb, "voice", 1.0f);  // again: must not add a second timer
    node_->schedule(cb, "voice", 1.0f);
    stepFrames(30);
    // 30 + 30 frames make one second since the first call; had the second call restarted the
    // clock, there would be no run yet.
    EXPECT_EQ(runs, 1);  // still on the first timer's clock
    stepFrames(60);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Director::instance().getScheduler().size(), 1u);
    node_->schedule(cb, "voice", 0.25f);  // a new interval, same elapsed time
    // The second run came at frame 120, so 15 more frames, 0.25 s, bring the third.
    stepFrames(15);
    EXPECT_EQ(runs, 3);
}

TEST_F(SchedulerTest, CallbackMayRenewItselfWithANewFunctionAndInterval) {
    std::vector<int> fired;
    // Negative numbers mark runs of the second function. The first runs at frame 15 and the second
    // 0.5 s later, at 15 + 30 = 45; its next turn, frame 75, lies beyond the 60 stepped.
    std::function<void(float)> second = [&](float) { fired.push_back(-frameNow()); };
    node_->schedule(
        [&](float) {
            fired.push_back(frameNow());
            node_->schedule(second, "cb", 0.5f);  // replaces the running call-back
        },
        "cb", 0.25f);
    stepFrames(60);
    EXPECT_EQ(fired, (std::vector<int>{15, -45}));
}

TEST_F(SchedulerTest, OnceRunsOnceAfterItsDelay) {
    std::vector<int> fired;
    node_->scheduleOnce([&](float) { fired.push_back(frameNow()); }, "once", 5.5f);
    EXPECT_TRUE(node_->isScheduled("once"));
    stepSeconds(10);
    // 5.5 s times 60 is frame 330; the remaining 270 frames must bring no second run.
    EXPECT_EQ(fired, std::vector<int>{330});
    EXPECT_FALSE(node_->isScheduled("once"));
}

TEST_F(SchedulerTest, UnscheduleInsideTheCallbackStopsIt) {
    int runs = 0;
    node_->schedule(
        [&](float) {
            ++runs;
            node_->unschedule("cb");
        },
        "cb");
    stepFrames(5);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(node_->isScheduled("cb"));
}

TEST_F(SchedulerTest, CallbackScheduledInsideACallbackStartsNextFrame) {
    std::vector<int> fired;
    node_->scheduleOnce(
        [&](float) { node_->schedule([&](float) { fired.push_back(frameNow()); }, "every"); },
        "start", 0);
    stepFrames(3);
    // "start" runs in frame 1, and what it schedules waits for frame 2 although its interval is 0.
    EXPECT_EQ(fired, (std::vector<int>{2, 3}));
}

TEST_F(SchedulerTest, PauseAndResumeByTargetAndByDirector) {
    int runs = 0;
    node_->schedule([&](float) { ++runs; }, "cb");
    node_->pauseSchedulerAndActions();
    stepFrames(5);
    EXPECT_EQ(runs, 0);
    node_->resumeSchedulerAndActions();
    stepFrames(5);
    EXPECT_EQ(runs, 5);
    Director::instance().pause();
    stepFrames(5);
    EXPECT_EQ(runs, 5);
    Director::instance().resume();
    stepFrames(1);
    // Frames spent paused are not made up for: the count goes from 5 to 6, not to 11.
    EXPECT_EQ(runs, 6);
}

TEST_F(SchedulerTest, ANodeThatDiesTakesItsCallbacksWithIt) {
    int runs = 0;
    Node* n = Node::create();
    scene_->addChild(n);
    n->schedule([&](float) { ++runs; }, "cb");
    n->removeFromParentAndCleanup(false);  // no clean-up, but the node is released
    stepFrames(5);
    EXPECT_EQ(runs, 0);
    // The timer itself is gone from the scheduler, not just skipped.
    EXPECT_EQ(Director::instance().getScheduler().size(), 0u);
}

TEST_F(SchedulerTest, NonNodeTargetsCanSchedule) {
    Scheduler& s = Director::instance().getScheduler();
    // Only its address matters: it serves as the target that names the timer.
    int owner = 0;
    int runs = 0;
    s.schedule(
        &owner, [&](float) { ++runs; }, "tick", 0.1f, false);
    stepFrames(12);
    // 0.1 s is 6 frames, so 12 frames hold two runs.
    EXPECT_EQ(runs, 2);
    s.unscheduleAllForTarget(&owner);
    stepFrames(12);
    EXPECT_EQ(runs, 2);
}

}  // namespace
