// The navigation list beside the director's stack: push, pop, transitions,
// help returning below, and memory staying bounded over a long session.
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/AbstractScene.h"
#include "engine/core/Create.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transition.h"

// Stand-ins for the game's screens, named so that the list shows them.
namespace navtest {
// The expected strings below are the bare class names, without the "navtest::" prefix, so renaming
// one of these classes means changing those strings too.
class HomeScene : public AbstractScene {
  public:
    static HomeScene* create() { return engine::create<HomeScene>(); }
};
class HelpScene : public AbstractScene {
  public:
    static HelpScene* create() { return engine::create<HelpScene>(); }
};
class CharacterSelectedScene : public AbstractScene {
  public:
    static CharacterSelectedScene* create() { return engine::create<CharacterSelectedScene>(); }
};
class ClinicRoomScene : public AbstractScene {
  public:
    static ClinicRoomScene* create() { return engine::create<ClinicRoomScene>(); }
};
}  // namespace navtest

namespace {

using namespace navtest;
using Names = std::vector<std::string>;

// Drives AbstractScene's static push and pop, steps the clock, then compares the navigation list
// with the director's own stack. Both outlive a single call, so a test that loops over fresh
// starts has to clear the two of them itself.
class SceneNavigationTest : public AppFixture {
  protected:
    // Pushes and lets any transition run out.
    void push(AbstractScene* scene, TransitionScene transition) {
        AbstractScene::pushSceneWithTransition(scene, transition);
        // 1.2 seconds outlasts the longest transition in the table below, 1.0 second, so on return
        // the scene itself is running and not the transition.
        stepSeconds(1.2f);
    }
    void pop(TransitionScene transition) {
        AbstractScene::popSceneWithTransition(transition);
        stepSeconds(1.2f);
    }
    // One visit as the game navigates it: the selection screen's help, the
    // clinic room, the pause menu's help, and back to the selection screen.
    void playOneVisit() {
        // The list holds at most two scenes, so a visit that starts on the selection screen goes:
        // selection, help; selection; selection, room; room, help; room; room, selection. It ends
        // with the selection screen on top again, ready for the next visit.
        push(HelpScene::create(), TransitionNone);
        pop(TransitionNone);
        push(ClinicRoomScene::create(), TransitionFadeWhite);
        push(HelpScene::create(), TransitionNone);
        pop(TransitionNone);
        push(CharacterSelectedScene::create(), TransitionFadeWhite);
    }
    // While a transition runs, the director's running scene is the transition itself, so this
    // names a game screen only once the transition is over. With no scene at all it gives an empty
    // string.
    static std::string running() {
        auto* scene = director().getRunningScene();
        return scene ? scene->typeName() : "";
    }
};

TEST_F(SceneNavigationTest, FirstPushShowsTheSceneAtOnceWhateverTheTransition) {
    for (TransitionScene transition : {TransitionNone, TransitionFadeWhite, TransitionPageTurn}) {
        SCOPED_TRACE(static_cast<int>(transition));
        // The list and the director keep their scenes from one round to the next. Without clearing
        // both, only the first round would really be a first push.
        AbstractScene::clearSceneList();
        director().reset();
        AbstractScene* home = HomeScene::create();
        AbstractScene::pushSceneWithTransition(home, transition);
        // Checked without stepping a frame: with nothing on screen to change from, the scene must
        // be running as soon as the push returns.
        EXPECT_EQ(director().getRunningScene(), home);
        EXPECT_EQ(AbstractScene::sceneListNames(), Names{"HomeScene"});
    }
}

TEST_F(SceneNavigationTest, PushThenPopShowsTheFirstSceneAgainWithOnlyItInTheList) {
    AbstractScene* home = HomeScene::create();
    push(home, TransitionNone);
    push(HelpScene::create(), TransitionNone);
    EXPECT_EQ(running(), "HelpScene");
    EXPECT_EQ(AbstractScene::sceneListNames(), (Names{"HomeScene", "HelpScene"}));

    pop(TransitionNone);
    // Compares the pointer, not the name, so going back must show the original object and not a
    // newly made home screen.
    EXPECT_EQ(director().getRunningScene(), home);
    EXPECT_EQ(AbstractScene::sceneListNames(), Names{"HomeScene"});
    // The list and the director's stack are separate records, so the stack is checked on its own
    // to show that the pop shortened both.
    EXPECT_EQ(director().getSceneStack().size(), 1u);
}

// Two cases have no scene below: an empty list, where nothing is running afterwards either, and a
// list of one, where the last scene must stay on screen and in the list even when a transition is
// asked for.
TEST_F(SceneNavigationTest, PopWithNothingToGoBackToDoesNothing) {
    AbstractScene::popSceneWithTransition(TransitionNone);  // empty list
    EXPECT_EQ(director().getRunningScene(), nullptr);

    push(HomeScene::create(), TransitionNone);
    pop(TransitionFadeWhite);  // a single scene
    EXPECT_EQ(running(), "HomeScene");
    EXPECT_EQ(AbstractScene::sceneListNames(), Names{"HomeScene"});
}

TEST_F(SceneNavigationTest, SceneThatFailedToBeMadeIsNotPushed) {
    push(HomeScene::create(), TransitionNone);
    // A null scene must be dropped before either record changes; otherwise the list would gain an
    // entry that the director cannot show.
    AbstractScene::pushSceneWithTransition(nullptr, TransitionFadeWhite);
    stepSeconds(1.2f);
    EXPECT_EQ(running(), "HomeScene");
    EXPECT_EQ(AbstractScene::sceneListNames(), Names{"HomeScene"});
}

TEST_F(SceneNavigationTest, EachTransitionValueShowsItsKindForItsDuration) {
    using K = engine::TransitionKind;
    struct Row {
        TransitionScene value;
        K kind;
        float duration;
    };
    // The fades to white and black last 1.0 second and the other rows 0.5. TransitionSpare has no
    // kind of its own and shows as RotoZoom. A new enum value needs a row here to be covered.
    const std::vector<Row> rows = {
        {TransitionRotoZoom, K::RotoZoom, 0.5f},
        {TransitionJumpZoom, K::JumpZoom, 0.5f},
        {TransitionMoveInLeft, K::MoveInLeft, 0.5f},
        {TransitionMoveInRight, K::MoveInRight, 0.5f},
        {TransitionSpare, K::RotoZoom, 0.5f},
        {TransitionMoveInBottom, K::MoveInBottom, 0.5f},
        {TransitionSlideInLeft, K::SlideInLeft, 0.5f},
        {TransitionSlideInRight, K::SlideInRight, 0.5f},
        {TransitionSlideInBottom, K::SlideInBottom, 0.5f},
        {TransitionSlideInTop, K::SlideInTop, 0.5f},
        {TransitionFlipX, K::FlipX, 0.5f},
        {TransitionFlipY, K::FlipY, 0.5f},
        {TransitionFadeWhite, K::FadeWhite, 1.0f},
        {TransitionFadeBlack, K::FadeBlack, 1.0f},
        {TransitionFadeTopRight, K::TileFadeTopRight, 0.5f},
        {TransitionFadeBottomLeft, K::TileFadeBottomLeft, 0.5f},
        {TransitionFadeUp, K::StripeFadeUp, 0.5f},
        {TransitionFadeDown, K::StripeFadeDown, 0.5f},
        {TransitionPageTurn, K::PageTurn, 0.5f},
    };
    push(HomeScene::create(), TransitionNone);
    // The scenes are pushed one on another without a pop, so every row after the first changes
    // from the previous row's help screen.
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.value));
        AbstractScene* next = HelpScene::create();
        AbstractScene::pushSceneWithTransition(next, row.value);
        // One frame lets the director take up the change; the transition is then the running scene
        // and can be inspected before it ends.
        stepFrames(1);
        auto* shown = director().getRunningScene();
        // Must be fatal, because the static_cast below is valid only if the running scene really
        // is a transition.
        ASSERT_TRUE(shown->isTransition());
        auto* transition = static_cast<engine::Transition*>(shown);
        EXPECT_EQ(transition->kind(), row.kind);
        EXPECT_FLOAT_EQ(transition->duration(), row.duration);
        EXPECT_EQ(transition->inScene(), next);
        // With the frame already stepped, this carries the clock past the end of the transition,
        // after which the incoming scene itself must be running.
        stepSeconds(row.duration);
        EXPECT_EQ(director().getRunningScene(), next);
    }
}

// Help closes itself from its own call-back, as its close button does.
TEST_F(SceneNavigationTest, SceneCanPopItselfFromItsOwnCallBack) {
    push(HomeScene::create(), TransitionNone);
    AbstractScene* help = HelpScene::create();
    push(help, TransitionNone);
    // The pop is asked for while the help scene's own layer is running its call-back, so the scene
    // must stay alive until that call-back has returned.
    help->getMainLayer()->scheduleOnce(
        [](float) { AbstractScene::popSceneWithTransition(TransitionNone); }, "close", 0.1f);
    // Covers the 0.1 second delay and leaves frames to spare for the change to take effect.
    stepSeconds(0.5f);
    EXPECT_EQ(running(), "HomeScene");
    EXPECT_EQ(AbstractScene::sceneListNames(), Names{"HomeScene"});
}

TEST_F(SceneNavigationTest, PopThroughATransitionEndsOnTheSceneBelow) {
    AbstractScene* home = HomeScene::create();
    push(home, TransitionNone);
    push(HelpScene::create(), TransitionNone);
    // Called directly and not through the pop helper, which would step past the fade before it
    // could be inspected.
    AbstractScene::popSceneWithTransition(TransitionFadeWhite);
    stepFrames(1);
    ASSERT_TRUE(director().getRunningScene()->isTransition());
    EXPECT_EQ(static_cast<engine::Transition*>(director().getRunningScene())->inScene(), home);
    stepSeconds(1.0f);
    EXPECT_EQ(director().getRunningScene(), home);
}

// Two pushes in one frame (a tap and a timed call-back, say), then a third
// while the transition still runs.
TEST_F(SceneNavigationTest, PushesDuringATransitionEndOnTheLastSceneWithTheListInStep) {
    // With two places in the list, the pushes go: home; home, selection; selection, help; help,
    // room. Home and selection drop out, and selection does so without ever having been the
    // settled scene.
    push(HomeScene::create(), TransitionNone);
    AbstractScene::pushSceneWithTransition(CharacterSelectedScene::create(), TransitionFadeWhite);
    AbstractScene::pushSceneWithTransition(HelpScene::create(), TransitionFadeWhite);
    // Long enough for a fade to have started and far less than its 1.0 second, so the next push
    // arrives in the middle of it.
    stepFrames(10);
    AbstractScene* room = ClinicRoomScene::create();
    AbstractScene::pushSceneWithTransition(room, TransitionFadeWhite);
    // Leaves room for two full fades of 1.0 second, should they run one after the other.
    stepSeconds(2.5f);
    EXPECT_EQ(director().getRunningScene(), room);
    EXPECT_EQ(AbstractScene::sceneListNames(), (Names{"HelpScene", "ClinicRoomScene"}));
    EXPECT_EQ(director().getSceneStack().size(), 2u);

    // Going back shows that the director and the list agree on which scene lies below, not merely
    // on how many there are.
    pop(TransitionNone);
    EXPECT_EQ(running(), "HelpScene");
    EXPECT_EQ(AbstractScene::sceneListNames(), Names{"HelpScene"});
    EXPECT_EQ(director().getSceneStack().size(), 1u);
}

// A value that matches no transition must still change the scene and the list, only without an
// effect. The push tries 20, above the table, and the pop tries -1, below it.
TEST_F(SceneNavigationTest, ValueOutsideTheTableShowsTheSceneDirectlyAndKeepsTheListInStep) {
    push(HomeScene::create(), TransitionNone);
    AbstractScene* help = HelpScene::create();
    AbstractScene::pushSceneWithTransition(help, static_cast<TransitionScene>(20));
    // A single frame is enough to tell: had a transition been made, it would be the running scene
    // here in place of help.
    stepFrames(1);
    EXPECT_EQ(director().getRunningScene(), help);
    pop(static_cast<TransitionScene>(-1));
    EXPECT_EQ(running(), "HomeScene");
    EXPECT_EQ(AbstractScene::sceneListNames(), Names{"HomeScene"});
}

TEST_F(SceneNavigationTest, HelpReturnsToTheScreenBelowItFromEveryScreen) {
    // The table holds functions, not scenes, so each screen is made just before it is pushed. The
    // return type is written out because a lambda returning HomeScene* would not convert to a
    // pointer to a function returning AbstractScene*.
    const std::vector<std::pair<AbstractScene* (*)(), std::string>> rows = {
        {[]() -> AbstractScene* { return HomeScene::create(); }, "HomeScene"},
        {[]() -> AbstractScene* { return CharacterSelectedScene::create(); },
         "CharacterSelectedScene"},
        {[]() -> AbstractScene* { return ClinicRoomScene::create(); }, "ClinicRoomScene"},
    };
    push(HomeScene::create(), TransitionNone);
    for (const auto& [make, name] : rows) {
        SCOPED_TRACE(name);
        push(make(), TransitionFadeWhite);
        // Pushing help drops whatever lay below the screen, so the list is then that screen and
        // help, and the pop must land on the screen.
        push(HelpScene::create(), TransitionNone);
        pop(TransitionNone);
        EXPECT_EQ(running(), name);
        EXPECT_EQ(AbstractScene::sceneListNames().back(), name);
    }
}

TEST_F(SceneNavigationTest, LongSessionKeepsTheListTheStackAndLiveObjectsBounded) {
    push(HomeScene::create(), TransitionNone);
    push(CharacterSelectedScene::create(), TransitionNone);
    // The first five visits let anything that is made once and then kept come into being before
    // the count is taken.
    for (int visit = 0; visit < 5; ++visit) {
        playOneVisit();
    }
    const long liveAfterWarmUp = engine::Ref::liveObjectCount();
    // Each visit ends in the same state as the one before, so the count must match the baseline
    // exactly. Even one object left behind by each visit would show up as 45 extra.
    for (int visit = 0; visit < 45; ++visit) {
        playOneVisit();
        // Fatal, so that a list that grows stops the run at the first visit that breaks the limit.
        ASSERT_LE(AbstractScene::sceneList().size(), 2u);
        ASSERT_LE(director().getSceneStack().size(), 2u);
    }
    EXPECT_EQ(engine::Ref::liveObjectCount(), liveAfterWarmUp);
    EXPECT_EQ(running(), "CharacterSelectedScene");
    // The room is still listed because the visit ends with an ordinary push, which keeps the scene
    // it leaves as the one to go back to.
    EXPECT_EQ(AbstractScene::sceneListNames(),
              (Names{"ClinicRoomScene", "CharacterSelectedScene"}));
}

TEST_F(SceneNavigationTest, ScenesLeavingTheListAndTheStackAreDestroyed) {
    // The count covers every live engine object, so what existed before the test is subtracted at
    // the end.
    const long before = engine::Ref::liveObjectCount();
    push(HomeScene::create(), TransitionNone);
    push(HelpScene::create(), TransitionNone);
    pop(TransitionNone);
    // Home is still below at this point; the push of the room that follows makes the list
    // selection, room and drops home.
    push(CharacterSelectedScene::create(), TransitionNone);
    push(ClinicRoomScene::create(), TransitionNone);
    // Home and help are gone; selection (below) and room (running) remain,
    // each with its main layer.
    EXPECT_EQ(engine::Ref::liveObjectCount() - before, 4);
}

// The pause menu's way out of a visit and the end of a cure: the room can
// never be gone back to, so it goes (with everything it holds) as soon as
// the selection screen shows, asked for from the room's own call-back.
TEST_F(SceneNavigationTest, LeavingAVisitForGoodLetsTheRoomGoOnceTheNextSceneShows) {
    // Run both ways because the room is let go by different routes: directly, or after a fade that
    // shows it while it leaves.
    for (TransitionScene transition : {TransitionNone, TransitionFadeWhite}) {
        SCOPED_TRACE(static_cast<int>(transition));
        AbstractScene::clearSceneList();
        director().reset();
        push(HomeScene::create(), TransitionNone);
        push(CharacterSelectedScene::create(), TransitionFadeWhite);
        AbstractScene* room = ClinicRoomScene::create();
        push(room, TransitionFadeWhite);
        // Taken once the push has settled, so no transition object is included in the count.
        const long withRoom = engine::Ref::liveObjectCount();
        room->getMainLayer()->scheduleOnce(
            [transition](float) {
                // Replacing puts the new screen in the room's place: selection, room becomes
                // selection, selection. A push would have given room, selection and kept the room
                // alive.
                AbstractScene::replaceSceneWithTransition(CharacterSelectedScene::create(),
                                                          transition);
            },
            "leave", 0.1f);
        // Covers the 0.1 second delay and the 1.0 second fade, with time left over for the room to
        // be released.
        stepSeconds(1.5f);
        EXPECT_EQ(running(), "CharacterSelectedScene");
        EXPECT_EQ(AbstractScene::sceneListNames(),
                  (Names{"CharacterSelectedScene", "CharacterSelectedScene"}));
        EXPECT_EQ(director().getSceneStack().size(), 2u);
        // The room and its layer went; the new screen and its layer came.
        EXPECT_EQ(engine::Ref::liveObjectCount(), withRoom);
        // The stack is searched as well as the list, since a room left in either one would stay
        // alive.
        for (engine::Scene* s : director().getSceneStack()) {
            EXPECT_NE(s->typeName(), "ClinicRoomScene");
        }
        // Help still returns to the new screen.
        push(HelpScene::create(), TransitionNone);
        pop(TransitionNone);
        EXPECT_EQ(running(), "CharacterSelectedScene");
    }
}

}  // namespace
