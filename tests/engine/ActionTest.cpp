/*
 * Checks the engine's actions by running them on sprites in a headless scene and stepping the
 * clock in frames of 1/60 s. The ActionTest fixture puts one sprite into a running scene; a test
 * starts actions on it, steps a known number of frames and compares the node's state or the order
 * of its callbacks. Since time moves only through stepping, durations translate into exact frame
 * numbers. FrameAnimationTest adds small PNG files for the actions that change pictures, and has
 * to restore the shared file lookup afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

using namespace engine;

namespace {

// Runs a scene with one sprite, node_, as the target for actions. Tests that need a second target
// add their own sprite to scene_.
class ActionTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        // The base class goes first, because creating and running a scene needs the headless
        // engine to be set up.
        HeadlessFixture::SetUp();
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
        node_ = Sprite::create();
        scene_->addChild(node_);
    }
    // Steps until the node has no running action; the number of frames it took.
    int framesUntilIdle(Node* n, int limit = 2000) {
        int frames = 0;
        // The limit ends the loop for an action that never finishes, so the caller gets a wrong
        // count instead of a hang. A node that is already idle gives 0.
        while (n->numberOfRunningActions() > 0 && frames < limit) {
            stepFrames(1);
            ++frames;
        }
        return frames;
    }
    // Rounds instead of truncating: a clock at 0.49999 s still has to count as frame 30, not 29.
    int frameNow() const { return static_cast<int>(std::lround(now() * 60)); }

    Scene* scene_ = nullptr;
    Sprite* node_ = nullptr;
};

// make is a factory, so an action is created only when its case runs. check looks at the node once
// the action has ended.
struct TimingCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    int frames;  // frame (1/60 s) in which the action ends
    std::function<void(const Node&)> check;
};

TEST_F(ActionTest, ActionsEndInTheFrameTheirDurationIsReached) {
    // The frame count is the duration times 60: RotateBy over 0.3 s ends in frame 18. A Sequence
    // adds its parts (0.2 + 0.3 s, 30 frames), a Spawn lasts as long as its longest part (0.4 s,
    // 24 frames), and a Repeat multiplies (5 times 0.1 s, 30 frames). Zero-length and instant
    // actions still take one frame, because an action does its work when it is stepped.
    const TimingCase cases[] = {
        {"MoveTo", [] { return MoveTo::create(0.5f, Point(100, 50)); }, 30,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Point(100, 50)); }},
        {"MoveBy", [] { return MoveBy::create(1.0f, Point(-60, 30)); }, 60,
         [](const Node& n) {
             // MoveBy, RotateBy and ScaleBy get a small tolerance for float rounding, while MoveTo
             // and ScaleTo must land exactly on their target.
             EXPECT_NEAR(n.getPositionX(), -60, 1e-3);
             EXPECT_NEAR(n.getPositionY(), 30, 1e-3);
         }},
        {"RotateBy", [] { return RotateBy::create(0.3f, 90); }, 18,
         [](const Node& n) { EXPECT_NEAR(n.getRotation(), 90, 1e-3); }},
        {"ScaleTo", [] { return ScaleTo::create(0.25f, 2, 0.5f); }, 15,
         [](const Node& n) {
             EXPECT_EQ(n.getScaleX(), 2);
             EXPECT_EQ(n.getScaleY(), 0.5f);
         }},
        {"ScaleBy", [] { return ScaleBy::create(0.25f, 3); }, 15,
         [](const Node& n) { EXPECT_NEAR(n.getScale(), 3, 1e-5); }},
        {"FadeOut", [] { return FadeOut::create(0.2f); }, 12,
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        {"FadeTo", [] { return FadeTo::create(0.2f, 100); }, 12,
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 100); }},
        {"TintTo", [] { return TintTo::create(0.1f, 10, 20, 30); }, 6,
         [](const Node& n) { EXPECT_EQ(n.getColor(), Color3B(10, 20, 30)); }},
        {"JumpBy", [] { return JumpBy::create(0.5f, Point(40, 0), 30, 2); }, 30,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Point(40, 0)); }},
        {"JumpTo", [] { return JumpTo::create(0.5f, Point(10, 10), 30, 1); }, 30,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Point(10, 10)); }},
        {"DelayTime", [] { return DelayTime::create(0.75f); }, 45, [](const Node&) {}},
        {"one frame", [] { return DelayTime::create(1.0f / 60); }, 1, [](const Node&) {}},
        {"zero", [] { return DelayTime::create(0); }, 1, [](const Node&) {}},
        {"instant", [] { return Place::create(Point(3, 4)); }, 1,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Point(3, 4)); }},
        {"Sequence",
         [] {
             return Sequence::create({DelayTime::create(0.2f), MoveBy::create(0.3f, Point(5, 0))});
         },
         30, [](const Node& n) { EXPECT_NEAR(n.getPositionX(), 5, 1e-4); }},
        {"Spawn",
         [] {
             return Spawn::create({DelayTime::create(0.2f), FadeTo::create(0.4f, 0)});
         },
         24, [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        {"Repeat", [] { return Repeat::create(RotateBy::create(0.1f, 10), 5); }, 30,
         [](const Node& n) { EXPECT_NEAR(n.getRotation(), 50, 1e-3); }},
        {"EaseOut", [] { return EaseOut::create(MoveBy::create(0.5f, Point(10, 0)), 2); }, 30,
         [](const Node& n) { EXPECT_NEAR(n.getPositionX(), 10, 1e-4); }},
        {"EaseBounceOut", [] { return EaseBounceOut::create(MoveTo::create(0.6f, Point(0, 99))); },
         36, [](const Node& n) { EXPECT_EQ(n.getPositionY(), 99); }},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sprite for each case, so the position, scale or opacity left by one action cannot
        // affect the next.
        Sprite* n = Sprite::create();
        scene_->addChild(n);
        n->runAction(c.make());
        EXPECT_EQ(framesUntilIdle(n), c.frames);
        c.check(*n);
    }
}

TEST_F(ActionTest, IntermediateValuesFollowElapsedTime) {
    // Both actions run on the same node at once. One changes only the position and the other only
    // the rotation, so each can be checked by itself.
    node_->runAction(MoveBy::create(1.0f, Point(60, 0)));
    node_->runAction(EaseIn::create(RotateBy::create(1.0f, 100), 2));
    // 30 frames are half of the one-second duration, so the move has covered 30 of its 60 points.
    stepFrames(30);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(node_->getRotation(), 25, 1e-2);  // (1/2)^2
}

TEST_F(ActionTest, EasingCurvesStartAtZeroAndEndAtOne) {
    // The curves are tested by calling ease() directly, without running anything. Each ease gets
    // its own clone, so that no two of them share an inner action.
    RefPtr<ActionInterval> inner(MoveBy::create(1, Point()));
    RefPtr<ActionEase> eases[] = {
        EaseIn::create(inner->clone(), 3), EaseOut::create(inner->clone(), 3),
        EaseInOut::create(inner->clone(), 2), EaseBounceOut::create(inner->clone())};
    for (auto& e : eases) {
        EXPECT_NEAR(e->ease(0), 0, 1e-6);
        EXPECT_NEAR(e->ease(1), 1, 1e-6);
    }
    // Ease-in-out is symmetrical, so it passes through one half at half time.
    EXPECT_NEAR(eases[2]->ease(0.5f), 0.5f, 1e-6);
    // Ease-out starts fast, so at half time it is already past the halfway point.
    EXPECT_GT(eases[1]->ease(0.5f), 0.5f);
    // Bounce-out touches the end early and comes back to it.
    EXPECT_NEAR(eases[3]->ease(1 / 2.75f), 1, 1e-5);
    EXPECT_LT(eases[3]->ease(1.5f / 2.75f), 1);
}

TEST_F(ActionTest, RotateToTurnsTheShorterWay) {
    // half is the rotation after half the time. From 350 to 10 the short way is +20, so it stands
    // at 360; from -90 to 180 it is -90 rather than +270, so it stands at -135. 720 and 0 are the
    // same direction, so nothing turns until the end.
    struct Case {
        float from, to, half;
    } cases[] = {{0, 90, 45},  {0, 270, -45},    {350, 10, 360},
                 {10, 350, 0}, {-90, 180, -135}, {720, 0, 720}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // The start angle has to be set before the action runs, since the turn is worked out from
        // it.
        node_->setRotation(c.from);
        node_->runAction(RotateTo::create(1.0f, c.to));
        stepFrames(30);
        EXPECT_NEAR(node_->getRotation(), c.half, 1e-3);
        stepFrames(30);
        // The action ends on the exact number asked for, not on an equivalent angle: 350 to 10
        // passes 360 but finishes at 10, not at 370.
        EXPECT_EQ(node_->getRotation(), c.to);
        EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, JumpRisesToItsHeightBetweenHops) {
    node_->runAction(JumpBy::create(1.0f, Point(0, 0), 40, 1));
    // Half of the duration is the middle of the single hop, where the height peaks. The jump's own
    // offset is zero, so the y position is the height alone.
    stepFrames(30);
    EXPECT_NEAR(node_->getPositionY(), 40, 1e-3);
}

TEST_F(ActionTest, SequenceCallbacksFireInTheFrameTheirTimeIsPassed) {
    std::vector<std::pair<std::string, int>> fired;
    // Builds a callback that notes its name and the frame it fired in. The name is captured by
    // value because the parameter is gone by the time the callback runs.
    auto mark = [&](std::string name) {
        return CallFunc::create([&fired, name, this] { fired.emplace_back(name, frameNow()); });
    };
    node_->runAction(Sequence::create({DelayTime::create(0.5f), mark("a"), DelayTime::create(0.25f),
                                       mark("b"), mark("c"), DelayTime::create(0.01f), mark("d")}));
    stepFrames(60);
    // "b" is due at 0.75 s, which is frame 45, and "c" follows in the same frame because nothing
    // lies between them. "d" is due at 0.76 s, or 45.6 frames, so it fires in frame 46.
    std::vector<std::pair<std::string, int>> expected{{"a", 30}, {"b", 45}, {"c", 45}, {"d", 46}};
    EXPECT_EQ(fired, expected);
}

TEST_F(ActionTest, SeveralStagesEndingInOneFrameRunInOrder) {
    std::string order;
    auto add = [&](char c) { return CallFunc::create([&order, c] { order += c; }); };
    // The two delays add up to 0.003 s, far less than one frame, so a single step has to carry the
    // leftover time through all the stages.
    node_->runAction(Sequence::create({add('1'), DelayTime::create(0.001f), add('2'),
                                       DelayTime::create(0.002f), add('3'), add('4')}));
    stepFrames(1);
    EXPECT_EQ(order, "1234");
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ChainedStagesDoNotDrift) {
    // frames is the total duration rounded up to whole frames. "nested" lasts 12 times 0.17 s,
    // which is 2.04 s or 122.4 frames, hence 123. Rounding up each delay on its own would take 3 +
    // 8 frames a round and end at 132.
    struct Case {
        const char* name;
        std::function<Action*()> make;
        int frames;
    } cases[] = {
        {"ten rotations in a repeat", [] { return Repeat::create(RotateBy::create(0.5f, 36), 10); },
         300},
        {"ten rotations in a sequence",
         [] {
             std::vector<FiniteTimeAction*> stages;
             for (int i = 0; i < 10; ++i) {
                 stages.push_back(RotateBy::create(0.5f, 36));
             }
             return Sequence::create(stages);
         },
         300},
        // 0.51 s is not a whole number of frames: rounding each stage up would end at 310.
        {"off-grid delays", [] { return Repeat::create(DelayTime::create(0.51f), 10); }, 306},
        {"nested",
         [] {
             return Repeat::create(
                 Sequence::create({DelayTime::create(0.05f), DelayTime::create(0.12f)}), 12);
         },
         123},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* n = Sprite::create();
        scene_->addChild(n);
        n->runAction(c.make());
        // One frame of slack allows for float rounding in the summed durations, which is still far
        // less than the drift of a chain that loses its leftover time.
        EXPECT_NEAR(framesUntilIdle(n), c.frames, 1);
    }
}

TEST_F(ActionTest, RepeatForeverKeepsTimeAcrossRuns) {
    int count = 0;
    node_->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++count; })})));
    // 299 frames are just under 5 s, so the tenth half-second has not passed yet; the next frame
    // completes it. A run that dropped its leftover time would fall behind this count.
    stepFrames(299);
    EXPECT_EQ(count, 9);
    stepFrames(1);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, CallbackCanStopAnotherNodesAction) {
    Sprite* other = Sprite::create();
    scene_->addChild(other);
    other->runAction(MoveBy::create(1.0f, Point(60, 0)));
    // The callback is due in frame 30, while the other node's action is still in the middle of its
    // run.
    node_->runAction(Sequence::create(
        {DelayTime::create(0.5f), CallFunc::create([other] { other->stopAllActions(); })}));
    stepFrames(60);
    EXPECT_EQ(other->numberOfRunningActions(), 0u);
    // Stopped in frame 30: never stepped again.
    EXPECT_LE(other->getPositionX(), 31);
    // The other sprite moves one point per frame. The range of 29 to 31 leaves open whether it was
    // stepped before or after the callback within frame 30.
    EXPECT_GE(other->getPositionX(), 29);
}

TEST_F(ActionTest, CallbackThatStopsItsOwnSequenceEndsIt) {
    int after = 0;
    // The sequence is stopped from inside its own step. The second callback would be due in the
    // same frame, so this checks that the sequence notices the stop before going on to its next
    // stage.
    node_->runAction(Sequence::create({CallFunc::create([this] { node_->stopAllActions(); }),
                                       CallFunc::create([&] { ++after; }), DelayTime::create(1)}));
    stepFrames(10);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbackCanStartTheNextStageOnAnotherNode) {
    Sprite* other = Sprite::create();
    scene_->addChild(other);
    int startFrame = -1;
    node_->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] {
                                           // Starts an action while the engine is in the middle of
                                           // stepping actions, so the running set changes during
                                           // the walk.
                                           startFrame = frameNow();
                                           other->runAction(MoveBy::create(0.5f, Point(30, 0)));
                                       })}));
    stepFrames(30);
    EXPECT_EQ(startFrame, 30);
    // An action started while actions step takes its first step next frame.
    EXPECT_EQ(other->getPositionX(), 0);
    // A full 30 frames are counted from here, so the delayed first step does not shorten the
    // action.
    EXPECT_EQ(framesUntilIdle(other), 30);
    EXPECT_NEAR(other->getPositionX(), 30, 1e-4);
}

TEST_F(ActionTest, RemoveSelfEndsTheSequenceAndReleasesTheNode) {
    // Taken before the sprite exists, so equal counts at the end mean that the sprite, its actions
    // and their callbacks have all been released.
    long live = Ref::liveObjectCount();
    Sprite* n = Sprite::create();
    scene_->addChild(n);
    int after = 0;
    n->runAction(Sequence::create(
        {DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ++after; })}));
    // The removal is due in frame 6, and the extra frames leave time for the release. After this,
    // n must not be used any more.
    stepFrames(10);
    // RemoveSelf ends the sequence together with the node, so the callback after it never runs.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(Ref::liveObjectCount(), live);
}

TEST_F(ActionTest, CallFuncNGetsItsNode) {
    Node* seen = nullptr;
    // CallFuncN hands the callback the node it runs on, so one callback could serve several nodes.
    node_->runAction(CallFuncN::create([&](Node* n) { seen = n; }));
    stepFrames(1);
    EXPECT_EQ(seen, node_);
}

TEST_F(ActionTest, ShowAndHide) {
    node_->runAction(Sequence::create({Hide::create(), DelayTime::create(0.1f), Show::create()}));
    stepFrames(1);
    EXPECT_FALSE(node_->isVisible());
    // Hide takes no time, so the 0.1 s delay ends in frame 6; seven frames in all take the test
    // past Show.
    stepFrames(6);
    EXPECT_TRUE(node_->isVisible());
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    // runAction() returns the action it was given, which allows the tag to be set after the action
    // has started.
    Action* a = node_->runAction(MoveBy::create(1, Point(10, 0)));
    a->setTag(5);
    Action* b = node_->runAction(RotateBy::create(1, 10));
    b->setTag(6);
    node_->runAction(FadeOut::create(1));
    EXPECT_EQ(node_->numberOfRunningActions(), 3u);
    EXPECT_EQ(node_->getActionByTag(6), b);
    // A tag that no running action carries gives a null pointer.
    EXPECT_EQ(node_->getActionByTag(9), nullptr);
    node_->stopActionByTag(5);
    EXPECT_EQ(node_->numberOfRunningActions(), 2u);
    // Stops by pointer rather than by tag. What remains is the fade, which has no tag and is
    // reached only by stopAllActions().
    node_->stopAction(b);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    node_->stopAllActions();
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

// Between frames (a touch handler, a test) and inside one (a call-back),
// stopping all actions of a node stops every one of them, however many.
TEST_F(ActionTest, StopAllActionsStopsEveryActionOutsideAndInsideAFrame) {
    for (const bool insideAFrame : {false, true}) {
        SCOPED_TRACE(insideAFrame ? "from a call-back" : "between frames");
        // Several actions at once, so that a stop which skips entries while removing them would
        // leave some running.
        for (int i = 0; i < 5; ++i) {
            node_->runAction(MoveBy::create(1, Point(1, 0)));
        }
        ASSERT_EQ(node_->numberOfRunningActions(), 5u);
        if (insideAFrame) {
            // The callback runs on the scene, not on node_, so the action doing the stopping is
            // not one of those being stopped.
            scene_->runAction(CallFunc::create([this] { node_->stopAllActions(); }));
            stepFrames(1);
        } else {
            node_->stopAllActions();
        }
        EXPECT_EQ(node_->numberOfRunningActions(), 0u);
        // Read after the stop, because inside a frame the node may already have moved by a step
        // before the callback ran.
        const float x = node_->getPositionX();
        stepFrames(10);
        EXPECT_FLOAT_EQ(node_->getPositionX(), x) << "a stopped action moved the node";
    }
}

TEST_F(ActionTest, AnActionRunsOnOneNodeAtATime) {
    Sprite* other = Sprite::create();
    scene_->addChild(other);
    Action* move = MoveBy::create(0.5f, Point(30, 0));
    node_->runAction(move);
    // The refusal is reported only through the log, so the capture must be open before the second
    // runAction().
    LogCapture log;
    other->runAction(move);  // refused: it is running on node_
    EXPECT_EQ(log.count("already running"), 1u);
    EXPECT_EQ(other->numberOfRunningActions(), 0u);
    // The refused start must not disturb the first run, which still ends on time at its full
    // distance.
    stepSeconds(0.5);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-4);
    EXPECT_EQ(other->getPositionX(), 0);
}

TEST_F(ActionTest, PausedDirectorFreezesActions) {
    node_->runAction(MoveBy::create(1, Point(60, 0)));
    stepFrames(10);
    Director::instance().pause();
    // The paused frames must add nothing: 10 frames before and 50 after the pause make up the full
    // second, and the node moves one point per frame.
    stepFrames(20);
    EXPECT_NEAR(node_->getPositionX(), 10, 1e-3);
    Director::instance().resume();
    stepFrames(50);
    EXPECT_NEAR(node_->getPositionX(), 60, 1e-3);
}

TEST_F(ActionTest, FadeInStartsFromTransparent) {
    // An opacity other than 0 shows that FadeIn does not start from the current value. After one
    // of 30 frames it should be near 255 / 30, about 8, whereas a fade from 200 would be above
    // 200.
    node_->setOpacity(200);
    node_->runAction(FadeIn::create(0.5f));
    stepFrames(1);
    EXPECT_LT(node_->getOpacity(), 20);
    stepFrames(29);
    EXPECT_EQ(node_->getOpacity(), 255);
}

// Adds four pictures, f1.png to f4.png, and points the resource lookup at them.
class FrameAnimationTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        for (int i = 1; i <= 4; ++i) {
            // The widths are 10, 20, 30 and 40, so the content size of a sprite tells which
            // picture it shows.
            dir_.writePng("f" + std::to_string(i) + ".png", 10 * i, 10);
        }
        FileUtils::instance().setResourceRoot(dir_.path());
    }
    void TearDown() override {
        // FileUtils is shared by all tests, so it must stop pointing at this fixture's temporary
        // directory.
        FileUtils::instance().reset();
        ActionTest::TearDown();
    }
    TempDir dir_;
};

TEST_F(FrameAnimationTest, FramesSpreadEquallyAndOnlyThePictureChanges) {
    ASSERT_TRUE(node_->initWithFile("f1.png"));
    // Colour, opacity and anchor get unusual values, so that a picture change which reset any of
    // them to a default would be noticed below.
    node_->setColor(Color3B(1, 2, 3));
    node_->setOpacity(77);
    node_->setAnchorPoint(Point(0, 1));
    node_->runAction(FrameAnimation::create({"f1.png", "f2.png", "f3.png", "f4.png"}, 0.4f));
    std::vector<std::pair<std::string, int>> shown;
    for (int f = 0; f < 30; ++f) {
        stepFrames(1);
        // Records a picture only when it differs from the last one, which leaves one entry per
        // change with the frame it happened in.
        if (shown.empty() || shown.back().first != node_->pictureName()) {
            shown.emplace_back(node_->pictureName(), frameNow());
        }
    }
    // 0.1 s per picture: they change at 0.1, 0.2 and 0.3 s.
    std::vector<std::pair<std::string, int>> expected{
        {"f1.png", 1}, {"f2.png", 6}, {"f3.png", 12}, {"f4.png", 18}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(node_->pictureName(), "f4.png");
    // The size does follow the picture: 40 wide is f4.png.
    EXPECT_EQ(node_->getContentSize(), Size(40, 10));
    EXPECT_EQ(node_->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(node_->getOpacity(), 77);
    EXPECT_EQ(node_->getAnchorPoint(), Point(0, 1));
}

TEST_F(FrameAnimationTest, WithDelayPerFrameAndMissingFrames) {
    LogCapture log;
    node_->runAction(FrameAnimation::createWithDelay({"f2.png", "gone.png", "f3.png"}, 0.1f));
    // Three pictures of 0.1 s make 18 frames, so the missing one keeps its share of the time.
    // Dropping it would end the animation after 12.
    EXPECT_EQ(framesUntilIdle(node_), 18);
    EXPECT_EQ(node_->pictureName(), "f3.png");
}

// A long animation decodes its pictures as they come up, not all when it
// starts; a missing one is still reported as the animation starts.
TEST_F(FrameAnimationTest, PicturesAreLoadedWhenTheyAreFirstShown) {
    LogCapture log;
    TextureCache& cache = TextureCache::instance();
    // Loads f1.png before the cache is measured, so the animation's first picture adds nothing to
    // the count.
    ASSERT_TRUE(node_->initWithFile("f1.png"));
    size_t before = cache.size();
    node_->runAction(
        FrameAnimation::create({"f1.png", "f2.png", "gone.png", "f3.png", "f4.png"}, 0.4f));
    stepFrames(1);
    EXPECT_EQ(log.count("gone.png"), 1);
    EXPECT_EQ(cache.size(), before);  // f1 was loaded already
    // Five pictures share 0.4 s, 0.08 s each. Seven frames in, at about 0.117 s, the second one is
    // showing.
    stepFrames(6);
    EXPECT_EQ(node_->pictureName(), "f2.png");
    EXPECT_EQ(cache.size(), before + 1);
    stepFrames(30);
    EXPECT_EQ(node_->pictureName(), "f4.png");
    // f2, f3 and f4 were added; the missing picture takes no place in the cache.
    EXPECT_EQ(cache.size(), before + 3);
}

}  // namespace
