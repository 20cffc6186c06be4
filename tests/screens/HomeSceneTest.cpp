// The home screen: its composition, the opening, the play story and its
// skip, the help button and the music.
#include <algorithm>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Menu.h"
#include "screens/HomeLayer.h"
#include "screens/HomeScene.h"

namespace {

// Each test begins with a fresh home screen at its first frame, and the simulated clock moves only
// when the test steps or taps. Most tests let the opening finish, tap a button at the place its
// node reports, then compare elapsed times, the audio log and the analytics log with what one
// clean run gives. The layer is held by a counted reference, so its nodes can still be read after
// the waiting room has replaced the screen.
class HomeSceneTest : public GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        start(HomeScene::scene());
        layer_ = currentLayer<HomeLayer>();
        keep_ = engine::RefPtr<HomeLayer>(layer_);
        ASSERT_NE(layer_, nullptr);
    }

    engine::Point playButton() const { return centreOf(layer_->getPlayButton()); }
    // Aims at the sprite that rolls in, which is hidden once the opening ends. The help menu then
    // shows in its place, so the same point serves both during and after the opening.
    engine::Point helpButton() const { return centreOf(layer_->getHelpSprite()); }

    // Lets the opening finish and taps play; returns the time of the tap.
    double tapPlayAfterOpening() {
        // Taps are ignored until the opening ends at about 1.46 s, so 1.6 s is the margin that
        // makes the next tap count.
        stepSeconds(1.6);
        tapPoint(playButton());
        return now();
    }

    HomeLayer* layer_ = nullptr;
    // The screen goes once the next one shows; its layer is still looked at.
    engine::RefPtr<HomeLayer> keep_;
};

TEST_F(HomeSceneTest, OpensWithTheTitleAndTheButtonsRollingInWhileTouchesAreIgnored) {
    EXPECT_FALSE(layer_->getTitle()->isVisible());
    EXPECT_FALSE(layer_->getHelpMenu()->isVisible());
    EXPECT_TRUE(layer_->isIntroRunning());

    // At 1.0 s the opening still has almost half a second to run, so both taps must be swallowed.
    // The empty analytics log at the end confirms that neither was acted on.
    stepSeconds(1.0);
    tapPoint(playButton());
    tapPoint(helpButton());
    EXPECT_FALSE(layer_->isStartDone());
    EXPECT_EQ(currentSceneName(), "HomeScene");

    // The result is compared as time since the screen started, not since this call: 1.46 already
    // includes the 1.0 s stepped above.
    const double done = stepUntil([&] { return !layer_->isIntroRunning(); }, 2);
    EXPECT_NEAR(done, 1.46, kFrame * 1.5);
    EXPECT_TRUE(layer_->getTitle()->isVisible());
    EXPECT_FLOAT_EQ(layer_->getTitle()->getScaleX(), 1);
    EXPECT_FLOAT_EQ(layer_->getPlayButton()->getScale(), 1);
    EXPECT_FALSE(layer_->getHelpSprite()->isVisible());
    EXPECT_TRUE(layer_->getHelpMenu()->isVisible());
    EXPECT_TRUE(analytics().empty());
}

TEST_F(HomeSceneTest, MusicIsTheIntroOnceThenTheLoopAfterTwoPointEightSeconds) {
    EXPECT_EQ(audioFiles("playBackgroundMusic"), std::vector<std::string>{"hsp1.ogg"});
    // The two steps bracket the switch at 2.8 s: one track has been started at 2.75 s, two at 2.85
    // s.
    stepSeconds(2.75);
    EXPECT_EQ(audioCount("playBackgroundMusic"), 1u);
    stepSeconds(0.1);
    EXPECT_EQ(audioFiles("playBackgroundMusic"), (std::vector<std::string>{"hsp1.ogg", "hsp.ogg"}));
    EXPECT_TRUE(engine::AudioEngine::instance().isBackgroundMusicLooping());
}

TEST_F(HomeSceneTest, PlayRunsTheStoryAndOpensTheWaitingRoomEightPointNineSecondsLater) {
    const double tapped = tapPlayAfterOpening();
    EXPECT_EQ(analytics(),
              (std::vector<std::string>{"view キャラクター選択", "event ホーム/スタート//-1"}));
    auto& audio = engine::AudioEngine::instance();
    EXPECT_EQ(audio.backgroundMusicFile(), "hsp3.ogg");
    // Effect ids are turned into file names so that the comparison covers the whole set: the
    // button sound and nothing else may be sounding.
    std::vector<std::string> sounding;
    for (unsigned id : audio.activeEffects()) {
        sounding.push_back(audio.effectFile(id));
    }
    EXPECT_EQ(sounding, std::vector<std::string>{"27_button_01_free.ogg"});
    EXPECT_FALSE(layer_->getPlayButton()->isVisible());
    EXPECT_FALSE(layer_->getTitle()->isVisible());

    stepSeconds(3.0);
    EXPECT_EQ(audioFiles("playEffect").back(), "1_owl.ogg");
    EXPECT_EQ(layer_->getGroundShadow()->getOpacity(), 0);

    // Both times are absolute readings, so the 3.0 s already stepped count towards the 8.9 s.
    const double opened = stepUntilScene("CharacterSelectedScene", 8);
    EXPECT_NEAR(opened - tapped, 8.9, kFrame * 2.5);
    EXPECT_EQ(runningScene(), currentScene());  // no transition
    EXPECT_FLOAT_EQ(layer_->getSkyNode()->getRotation(), -160);
    EXPECT_EQ(engine::AudioEngine::instance().backgroundMusicFile(), "hsproom.ogg");
    EXPECT_TRUE(engine::AudioEngine::instance().isBackgroundMusicLooping());
    // The rooster is looked for anywhere in the log, which leaves its order among the other
    // effects open.
    std::vector<std::string> effects = audioFiles("playEffect");
    EXPECT_NE(std::find(effects.begin(), effects.end(), "2_chicken.ogg"), effects.end());
}

TEST_F(HomeSceneTest, ATapDuringTheStoryJumpsToTheWhiteFadeAndTheRoomOpensOneAndAHalfSecondsLater) {
    tapPlayAfterOpening();
    stepSeconds(2.0);
    // Read before the tap so that the check half a second later shows the skip stopped the sky.
    // That check falls well inside the 1.5 s fade, before the room opens.
    const float sky = layer_->getSkyNode()->getRotation();
    tapPoint({240, 600});
    const double skipped = now();
    EXPECT_FALSE(layer_->isStartRunning());
    EXPECT_TRUE(layer_->getOverlay()->isVisible());

    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(layer_->getSkyNode()->getRotation(), sky);
    const double opened = stepUntilScene("CharacterSelectedScene", 3);
    EXPECT_NEAR(opened - skipped, 1.5, kFrame * 2.5);
    EXPECT_EQ(layer_->getOverlay()->getColor(), engine::Color3B::white());
}

TEST_F(HomeSceneTest, ATapDuringTheClosingWhiteFadeDoesNotRestartIt) {
    const double tapped = tapPlayAfterOpening();
    // A fade restarted by this tap would open the room about 1.5 s later, at 7.6 + 1.5 = 9.1 s,
    // instead of the 8.9 s expected below.
    stepSeconds(7.6);  // the sky has turned; the white fade is under way
    ASSERT_TRUE(layer_->getOverlay()->isVisible());
    tapPoint({240, 700});
    const double opened = stepUntilScene("CharacterSelectedScene", 3);
    EXPECT_NEAR(opened - tapped, 8.9, kFrame * 2.5);
}

// Two fingers on play, then a storm of taps over the sky and the hidden
// play button during the story and its fade: one story, one fade (not restarted), one waiting room.
TEST_F(HomeSceneTest, ManyFingersAndTapStormsStartTheStoryTheFadeAndTheRoomOnce) {
    stepSeconds(1.6);
    multiTap({playButton(), playButton()});
    EXPECT_TRUE(layer_->isStartRunning());
    const double stormStart = now();
    // Stays negative if the room never opens, which makes the timing check after the loop fail.
    double opened = -1;
    // Only the taps move the clock here. Even turns hit the sky, from x = 40 at i = 0 to x = 388
    // at i = 58, and odd turns hit the hidden play button. The first tap already skips the story,
    // so the 1.5 s run from the start of the storm.
    for (int i = 0; i < 60 && opened < 0; ++i) {
        tapPoint(i % 2 == 0 ? engine::Point(static_cast<float>(40 + 6 * i), 700) : playButton());
        if (currentSceneName() == "CharacterSelectedScene") {
            opened = now();
        }
    }
    EXPECT_NEAR(opened - stormStart, 1.5, kFrame * 3);
    // Gives a second story or a second room time to show up in the counts below.
    stepSeconds(1);
    EXPECT_EQ(analytics(),
              (std::vector<std::string>{"view キャラクター選択", "event ホーム/スタート//-1"}));
    // The selection screen takes the home screen's place (only help returns).
    EXPECT_EQ(AbstractScene::sceneListNames(),
              (std::vector<std::string>{"CharacterSelectedScene"}));
    EXPECT_EQ(engine::Director::instance().getSceneStack().size(), 1u);
    // Play is tapped at 1.6 s, before the 2.8 s switch, so hsp.ogg is not among the three.
    EXPECT_EQ(audioCount("playBackgroundMusic"), 3u);  // hsp1, hsp3, hsproom
}

TEST_F(HomeSceneTest, HelpOpensTheHelpScreenWithoutATransition) {
    stepSeconds(1.6);
    tapPoint(helpButton());
    EXPECT_EQ(currentSceneName(), "AbstractScene");  // the plain scene holding help
    EXPECT_NE(findByType("HelpScene"), nullptr);
    EXPECT_EQ(runningTransition(), nullptr);
    EXPECT_EQ(analytics(), (std::vector<std::string>{"view 使い方", "event ホーム/ヘルプ//-1"}));
    EXPECT_EQ(audioFiles("playEffect").back(), "27_button_01_free.ogg");
}

}  // namespace
