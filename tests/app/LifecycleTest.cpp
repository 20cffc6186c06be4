// The app delegate: start-up, background and foreground.
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/AbstractScene.h"
#include "app/AppDelegate.h"
#include "app/ResourceManager.h"

namespace {

// Each test gets its own delegate and compares the audio calls it causes with an exact list, using
// the engine's event log as the record.
class LifecycleTest : public AppFixture {
  protected:
    // The calls to the audio engine, by name, from `first` on.
    static std::vector<std::string> audioCalls(size_t first) {
        // The log keeps growing through a test, so the caller notes its size before the step of
        // interest and passes that as `first`. A `first` equal to the size gives an empty list.
        std::vector<std::string> calls;
        const auto& log = engine::AudioEngine::instance().eventLog();
        for (size_t i = first; i < log.size(); ++i) {
            calls.push_back(log[i].action);
        }
        return calls;
    }

    // Built with the fixture, before SetUp runs, and destroyed after TearDown; start-up itself
    // happens when a test calls applicationDidFinishLaunching.
    AppDelegate app_;
};

TEST_F(LifecycleTest, StartUpSetsTheFrameUpAndShowsTheFirstSceneAtOnce) {
    ASSERT_TRUE(app_.applicationDidFinishLaunching());
    // Fatal on purpose: front() on the next line needs a list that is not empty.
    ASSERT_EQ(AbstractScene::sceneList().size(), 1u);
    EXPECT_EQ(director().getRunningScene(), AbstractScene::sceneList().front());
    EXPECT_EQ(engine::FileUtils::instance().getSearchPaths(), ResourceManager::searchPaths());
    EXPECT_EQ(director().getWinSize(), (engine::Size{480, 800}));
    const engine::Color4F clear = director().getClearColor();
    EXPECT_EQ((std::vector<float>{clear.r, clear.g, clear.b, clear.a}),
              (std::vector<float>{1, 1, 1, 1}));
}

TEST_F(LifecycleTest, BackgroundPausesAndForegroundResumesDirectorMusicAndEffects) {
    ASSERT_TRUE(app_.applicationDidFinishLaunching());
    auto& audio = engine::AudioEngine::instance();
    audio.playBackgroundMusic("hsproom.ogg", true);
    const unsigned effect = audio.playEffect("20_ice.ogg");
    // Taken after the music and the effect have started, so their own play calls stay out of the
    // comparison below.
    const size_t before = audio.eventLog().size();

    app_.enterBackground();
    EXPECT_TRUE(director().isPaused());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.isEffectPaused(effect));
    // Compares the whole list, so an extra call or the reverse order fails as well as a missing
    // one.
    EXPECT_EQ(audioCalls(before),
              (std::vector<std::string>{"pauseBackgroundMusic", "pauseAllEffects"}));

    const size_t paused = audio.eventLog().size();
    app_.enterForeground();
    EXPECT_FALSE(director().isPaused());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_FALSE(audio.isEffectPaused(effect));
    EXPECT_EQ(audioCalls(paused),
              (std::vector<std::string>{"resumeBackgroundMusic", "resumeAllEffects"}));
}

}  // namespace
