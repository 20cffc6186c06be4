// The two SDL audio backends: SDL_mixer on the dummy driver (mixing in real
// time; only what needs no waiting is checked here) and the virtual-time
// backend that headless runs use (everything, frame by frame).
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "PlatformFixture.h"
#include "SampleAssets.h"
#include "engine/audio/sdl/EffectSamples.h"
#include "engine/audio/sdl/MixerDevice.h"
#include "engine/audio/sdl/SdlMixerAudio.h"
#include "engine/audio/sdl/VirtualTimeAudio.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace platformtest;

namespace {

constexpr float kFrame = 1.0f / 60;

// An open mixer on the dummy driver and a resource root with a few sounds.
class AudioFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
        std::string error;
        ASSERT_TRUE(MixerDevice::open(true, error)) << error;
        ASSERT_EQ(MixerDevice::driverName(), "dummy");
        Director::instance().reset();
        FileUtils::instance().setResourceRoot(dir_.path());
        ASSERT_TRUE(sample::writeTone(dir_.file("short.wav"), 0.4, 440));
        ASSERT_TRUE(sample::writeTone(dir_.file("long.wav"), 3.0, 220));
        ASSERT_TRUE(sample::writeTone(dir_.file("tune.wav"), 1.0, 330));
        FILE* f = std::fopen(dir_.file("broken.ogg").c_str(), "w");
        std::fputs("this is not an ogg stream", f);
        std::fclose(f);
    }
    void TearDown() override {
        AudioEngine::install(nullptr);
        MixerDevice::close();
        FileUtils::instance().reset();
        Director::instance().reset();
        SDL_Quit();
    }
    template <class Backend>
    Backend& install() {
        auto backend = std::make_unique<Backend>();
        Backend& ref = *backend;
        AudioEngine::install(std::move(backend));
        return ref;
    }
    // Frames through the director, so event times are virtual time.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            Director::instance().mainLoop(kFrame, false);
        }
    }
    static bool isActive(unsigned id) {
        for (unsigned live : AudioEngine::instance().activeEffects()) {
            if (live == id) {
                return true;
            }
        }
        return false;
    }
    static int logged(const std::string& action, unsigned id) {
        int n = 0;
        for (const AudioEvent& e : AudioEngine::instance().eventLog()) {
            n += e.action == action && e.id == id ? 1 : 0;
        }
        return n;
    }

    TempDir dir_;
};

using SdlMixerAudioTest = AudioFixture;
using VirtualTimeAudioTest = AudioFixture;

TEST_F(SdlMixerAudioTest, StoppingTheFirstOfTwoQuickPlaysLeavesTheSecondPlaying) {
    SdlMixerAudio& audio = install<SdlMixerAudio>();
    unsigned first = audio.playEffect("long.wav");
    unsigned second = audio.playEffect("long.wav");
    EXPECT_NE(first, second);
    audio.waitForDecoder();
    audio.stopEffect(first);
    EXPECT_FALSE(isActive(first));
    EXPECT_TRUE(isActive(second));
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// A stopped id whose channel now plays a newer sound must not touch it.
TEST_F(SdlMixerAudioTest, AnOldIdNeverReachesANewerSoundOnTheSameChannel) {
    SdlMixerAudio& audio = install<SdlMixerAudio>();
    unsigned old = audio.playEffect("long.wav");
    audio.waitForDecoder();
    audio.stopEffect(old);
    unsigned newer = audio.playEffect("long.wav");  // takes the freed channel
    audio.stopEffect(old);
    audio.pauseEffect(old);
    EXPECT_TRUE(isActive(newer));
    EXPECT_FALSE(audio.isEffectPaused(newer));
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(logged("stopEffect", old), 1);
    EXPECT_EQ(logged("pauseEffect", old), 0);
}

TEST_F(SdlMixerAudioTest, PauseAndResumeAllReachEveryChannel) {
    SdlMixerAudio& audio = install<SdlMixerAudio>();
    unsigned a = audio.playEffect("long.wav");
    unsigned b = audio.playEffect("long.wav", true);
    audio.waitForDecoder();
    audio.pauseAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 2);
    EXPECT_TRUE(audio.isEffectPaused(a));
    EXPECT_TRUE(audio.isEffectPaused(b));
    frames(3);  // paused sounds are not finished
    EXPECT_TRUE(isActive(a));
    audio.resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(audio.activeEffects().empty());
}

TEST_F(SdlMixerAudioTest, TheChannelPoolGrowsWhenEveryChannelIsBusy) {
    SdlMixerAudio& audio = install<SdlMixerAudio>();
    int initial = audio.channelCount();
    std::vector<unsigned> ids;
    for (int i = 0; i < initial + 5; ++i) {
        ids.push_back(audio.playEffect("long.wav"));
    }
    audio.waitForDecoder();
    EXPECT_GT(audio.channelCount(), initial);
    EXPECT_EQ(Mix_Playing(-1), initial + 5);
    EXPECT_EQ(audio.activeEffects().size(), ids.size());
}

TEST_F(SdlMixerAudioTest, StartingATrackReplacesTheOnePlaying) {
    SdlMixerAudio& audio = install<SdlMixerAudio>();
    audio.playBackgroundMusic("long.wav", true);
    audio.playBackgroundMusic("tune.wav", false);
    EXPECT_EQ(audio.backgroundMusicFile(), "tune.wav");
    EXPECT_FALSE(audio.isBackgroundMusicLooping());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio.pauseBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_TRUE(audio.isBackgroundMusicPaused());
    audio.resumeBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    audio.setBackgroundMusicVolume(0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio.stopBackgroundMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlMixerAudioTest, MissingOrBrokenFilesPlaySilentlyAndAreLoggedOnce) {
    SdlMixerAudio& audio = install<SdlMixerAudio>();
    LogCapture log;
    unsigned a = audio.playEffect("missing.wav");
    unsigned b = audio.playEffect("missing.wav");
    unsigned c = audio.playEffect("broken.ogg");
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_TRUE(isActive(c)) << "until the decoder has tried it";
    audio.waitForDecoder();
    unsigned d = audio.playEffect("broken.ogg");
    EXPECT_NE(c, d);
    EXPECT_TRUE(audio.activeEffects().empty());
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio.stopEffect(a);  // finished ids do nothing
    audio.playBackgroundMusic("broken.ogg", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(log.count("missing.wav"), 1);
    EXPECT_EQ(log.count("broken.ogg"), 1);
}

// The window opens the sound device on a worker thread so the first frame
// does not wait for it: what the game starts meanwhile plays once it is open,
// as if it had been open all along.
TEST_F(SdlMixerAudioTest, SoundStartedWhileTheDeviceOpensPlaysOnceItIsOpen) {
    MixerDevice::close();
    MixerDevice::openInBackground();
    SdlMixerAudio& audio = install<SdlMixerAudio>();
    EXPECT_FALSE(audio.isReady());
    audio.playBackgroundMusic("tune.wav", true);
    unsigned playing = audio.playEffect("long.wav");
    unsigned paused = audio.playEffect("long.wav");
    unsigned stopped = audio.playEffect("long.wav");
    audio.pauseEffect(paused);
    audio.stopEffect(stopped);
    std::string error;
    ASSERT_TRUE(MixerDevice::finishOpening(true, error)) << error;
    frames(1);
    ASSERT_TRUE(audio.isReady());
    audio.waitForDecoder();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_TRUE(isActive(playing));
    EXPECT_TRUE(audio.isEffectPaused(paused));
    EXPECT_FALSE(isActive(stopped));
    EXPECT_EQ(logged("playEffect", playing), 1);
    audio.stopEffect(playing);
    audio.resumeEffect(paused);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Paused(-1), 0);
}

// Preloads do not decode at once: one short effect a frame afterwards, long
// ones when first played, and a long one's samples go when it ends.
TEST_F(SdlMixerAudioTest, PreloadedEffectsAreDecodedLaterAndLongOnesLetGo) {
    ASSERT_TRUE(sample::writeTone(dir_.file("music.wav"), 7.0, 200));
    SdlMixerAudio& audio = install<SdlMixerAudio>();
    audio.setDecodedBudget(8 * 1024 * 1024);  // the budget has a test of its own
    for (const char* file : {"short.wav", "tune.wav", "music.wav", "missing.wav"}) {
        audio.preloadEffect(file);
    }
    EXPECT_EQ(audio.bank().effectCount(), 0u);
    EXPECT_EQ(audio.eventLog().size(), 4u);  // every preload is still logged as it is asked
    frames(1);                               // the first goes to the worker
    audio.waitForDecoder();
    EXPECT_NE(audio.bank().find("short.wav"), nullptr);
    EXPECT_EQ(audio.bank().find("tune.wav"), nullptr);
    frames(1);
    audio.waitForDecoder();
    frames(3);
    EXPECT_NE(audio.bank().find("tune.wav"), nullptr);
    EXPECT_EQ(audio.bank().find("music.wav"), nullptr);
    EXPECT_TRUE(audio.bank().has("missing.wav"));
    EXPECT_EQ(audio.pendingDecodes(), 0u);

    unsigned id = audio.playEffect("music.wav");
    audio.waitForDecoder();
    EXPECT_TRUE(isActive(id));
    EXPECT_EQ(Mix_Playing(-1), 1);
    unsigned again = audio.playEffect("music.wav");
    audio.stopEffect(id);
    EXPECT_NE(audio.bank().find("music.wav"), nullptr);  // the second play still uses it
    audio.stopEffect(again);
    EXPECT_EQ(audio.bank().find("music.wav"), nullptr);
    unsigned short_ = audio.playEffect("short.wav");
    audio.stopEffect(short_);
    EXPECT_NE(audio.bank().find("short.wav"), nullptr);  // short ones stay decoded
}

// Decoded effects stay within a budget: when one ends, those played longest
// ago go first; one still playing is never let go.
TEST_F(SdlMixerAudioTest, DecodedEffectsStayWithinTheirBudget) {
    SdlMixerAudio& audio = install<SdlMixerAudio>();
    audio.setDecodedBudget(550 * 1024);
    unsigned shortId = audio.playEffect("short.wav");
    unsigned tuneId = audio.playEffect("tune.wav");
    unsigned longId = audio.playEffect("long.wav");
    audio.waitForDecoder();
    audio.stopEffect(tuneId);
    EXPECT_NE(audio.bank().find("short.wav"), nullptr) << "still playing";
    EXPECT_EQ(audio.bank().find("tune.wav"), nullptr);
    audio.stopEffect(shortId);
    EXPECT_EQ(audio.bank().find("short.wav"), nullptr);
    audio.stopEffect(longId);
    EXPECT_NE(audio.bank().find("long.wav"), nullptr) << "within the budget on its own";
    EXPECT_LE(audio.bank().decodedBytes(), 550u * 1024);
    unsigned again = audio.playEffect("short.wav");
    audio.waitForDecoder();
    EXPECT_TRUE(isActive(again));
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// A first play does not decode on the caller's thread (the frame): the
// effect counts as playing at once and starts when the worker has its
// samples, as it stands then.
TEST_F(SdlMixerAudioTest, AFirstPlayStartsWhenTheWorkerHasDecodedIt) {
    struct Case {
        const char* what;
        void (*meanwhile)(SdlMixerAudio&, unsigned);
        int playing;  // channels playing once decoded
        int paused;
    };
    const std::vector<Case> cases = {
        {"left alone", [](SdlMixerAudio&, unsigned) {}, 1, 0},
        {"paused", [](SdlMixerAudio& a, unsigned id) { a.pauseEffect(id); }, 1, 1},
        {"stopped", [](SdlMixerAudio& a, unsigned id) { a.stopEffect(id); }, 0, 0},
        {"all stopped", [](SdlMixerAudio& a, unsigned) { a.stopAllEffects(); }, 0, 0},
        {"all paused", [](SdlMixerAudio& a, unsigned) { a.pauseAllEffects(); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SdlMixerAudio& audio = install<SdlMixerAudio>();
        unsigned id = audio.playEffect("long.wav", true);
        EXPECT_EQ(audio.bank().find("long.wav"), nullptr);
        EXPECT_EQ(Mix_Playing(-1), 0);
        EXPECT_TRUE(isActive(id));
        EXPECT_EQ(audio.waitingEffects(), 1u);
        c.meanwhile(audio, id);
        audio.waitForDecoder();
        frames(2);
        EXPECT_EQ(Mix_Playing(-1), c.playing);
        EXPECT_EQ(Mix_Paused(-1), c.paused);
        EXPECT_EQ(isActive(id), c.playing == 1);
        EXPECT_EQ(audio.waitingEffects(), 0u);
        audio.stopAllEffects();
    }
}

// The effect a player is waiting for goes to the worker before the
// preloaded ones that are still queued.
TEST_F(SdlMixerAudioTest, APlayedEffectIsDecodedBeforeQueuedPreloads) {
    ASSERT_TRUE(sample::writeTone(dir_.file("a.wav"), 0.3, 500));
    ASSERT_TRUE(sample::writeTone(dir_.file("b.wav"), 0.3, 600));
    SdlMixerAudio& audio = install<SdlMixerAudio>();
    for (const char* file : {"a.wav", "b.wav", "short.wav"}) {
        audio.preloadEffect(file);
    }
    frames(1);  // a.wav goes to the worker
    unsigned id = audio.playEffect("tune.wav");
    audio.waitForDecoder();
    EXPECT_TRUE(isActive(id));
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(audio.bank().find("b.wav"), nullptr);
    EXPECT_EQ(audio.bank().find("short.wav"), nullptr);
    EXPECT_EQ(audio.pendingDecodes(), 2u);
}

// A sound whose two channels are equal is kept as one channel and played
// again with exactly the samples SDL_mixer decoded; a real stereo sound is
// kept as it is.
TEST_F(SdlMixerAudioTest, EffectSamplesKeepOneChannelOnlyWhenBothAreTheSame) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    ASSERT_EQ(channels, 2);
    ASSERT_EQ(SDL_AUDIO_BITSIZE(format), 16);
    struct Case {
        const char* what;
        bool sameChannels;
        size_t frames;
        bool folds;
    };
    const std::vector<Case> cases = {
        {"mono spread to two channels", true, 1000, true},
        {"stereo", false, 1000, false},
        {"no samples", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int16_t> pcm(c.frames * 2);
        for (size_t i = 0; i < c.frames; ++i) {
            pcm[2 * i] = static_cast<int16_t>(i * 37);
            pcm[2 * i + 1] = static_cast<int16_t>(c.sameChannels || i < 999 ? i * 37 : 5);
        }
        const size_t bytes = pcm.size() * sizeof(int16_t);
        Mix_Chunk* chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()), static_cast<Uint32>(bytes));
        ASSERT_NE(chunk, nullptr);
        std::vector<int16_t> decoded = pcm;
        EffectSamples samples(chunk);
        samples.fold();
        EXPECT_EQ(samples.isFolded(), c.folds);
        EXPECT_EQ(samples.bytes(), c.folds ? bytes / 2 : bytes);
        EXPECT_EQ(samples.playingBytes(), bytes);
        Mix_Chunk* played = samples.playable();
        ASSERT_NE(played, nullptr);
        ASSERT_EQ(played->alen, bytes);
        EXPECT_TRUE(bytes == 0 || std::memcmp(played->abuf, decoded.data(), bytes) == 0);
        EXPECT_EQ(samples.bytes(), c.folds ? bytes + bytes / 2 : bytes);
        samples.fold();  // after playing: back to one channel
        EXPECT_EQ(samples.bytes(), c.folds ? bytes / 2 : bytes);
    }
}

// Through the backend: an effect played and ended stays decoded at half its
// playing size, and plays again from it.
TEST_F(SdlMixerAudioTest, EndedEffectsAreKeptAsOneChannelAndPlayAgain) {
    SdlMixerAudio& audio = install<SdlMixerAudio>();
    unsigned id = audio.playEffect("tune.wav");
    audio.waitForDecoder();
    const EffectSamples* tune = audio.bank().find("tune.wav");
    ASSERT_NE(tune, nullptr);
    const size_t playing = tune->playingBytes();
    // The worker hands it over as one channel; playing spreads it out.
    EXPECT_EQ(audio.bank().decodedBytes(), playing + playing / 2);
    audio.stopEffect(id);
    EXPECT_TRUE(tune->isFolded());
    EXPECT_EQ(audio.bank().decodedBytes(), playing / 2);
    unsigned again = audio.playEffect("tune.wav");
    EXPECT_TRUE(isActive(again));
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(audio.bank().decodedBytes(), playing + playing / 2);
    audio.stopAllEffects();
    EXPECT_EQ(audio.bank().decodedBytes(), playing / 2);
}

// Virtual time: a 0.4 s effect ends 24 frames of 1/60 s after it started.
TEST_F(VirtualTimeAudioTest, AnEffectFinishesWhenItsLengthHasPassed) {
    VirtualTimeAudio& audio = install<VirtualTimeAudio>();
    frames(6);
    unsigned id = audio.playEffect("short.wav");
    EXPECT_NEAR(audio.remaining(id), 0.4, 1e-3);
    frames(23);
    EXPECT_TRUE(isActive(id));
    frames(1);
    EXPECT_FALSE(isActive(id));
    const AudioEvent& last = audio.eventLog().back();
    EXPECT_EQ(last.action, "effectFinished");
    EXPECT_EQ(last.file, "short.wav");
    EXPECT_NEAR(last.time, 0.1 + 0.4, 1e-4);
}

// Played by a call-back inside a frame: that frame's time has already passed.
TEST_F(VirtualTimeAudioTest, AnEffectPlayedInAFrameAlsoLastsItsLength) {
    VirtualTimeAudio& audio = install<VirtualTimeAudio>();
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    unsigned id = 0;
    scene->scheduleOnce([&](float) { id = audio.playEffect("short.wav"); }, "play", 0);
    frames(1);
    ASSERT_NE(id, 0u);
    double started = Director::instance().getTotalTime();
    frames(23);
    EXPECT_TRUE(isActive(id));
    frames(1);
    EXPECT_FALSE(isActive(id));
    EXPECT_NEAR(audio.eventLog().back().time - started, 0.4, 1e-4);
}

TEST_F(VirtualTimeAudioTest, PausedTimeDoesNotCountAndLoopsNeverFinish) {
    VirtualTimeAudio& audio = install<VirtualTimeAudio>();
    unsigned once = audio.playEffect("short.wav");
    unsigned loop = audio.playEffect("short.wav", true);
    frames(12);
    audio.pauseAllEffects();
    frames(120);
    EXPECT_TRUE(isActive(once));
    EXPECT_NEAR(audio.remaining(once), 0.2, 1e-3);
    audio.resumeEffect(once);
    audio.resumeEffect(loop);
    frames(11);
    EXPECT_TRUE(isActive(once));
    frames(1);
    EXPECT_FALSE(isActive(once));
    frames(600);
    EXPECT_TRUE(isActive(loop));
}

TEST_F(VirtualTimeAudioTest, TwoQuickPlaysThenStopOfTheFirstLeavesTheSecond) {
    VirtualTimeAudio& audio = install<VirtualTimeAudio>();
    unsigned first = audio.playEffect("short.wav");
    frames(1);
    unsigned second = audio.playEffect("short.wav");
    audio.stopEffect(first);
    audio.stopEffect(first);
    EXPECT_EQ(logged("stopEffect", first), 1);
    EXPECT_TRUE(isActive(second));
    frames(24);
    EXPECT_FALSE(isActive(second));
    EXPECT_EQ(logged("effectFinished", second), 1);
    EXPECT_EQ(logged("effectFinished", first), 0);
}

TEST_F(VirtualTimeAudioTest, MusicPlaysOnceOrLoopsAndANewTrackReplacesIt) {
    VirtualTimeAudio& audio = install<VirtualTimeAudio>();
    audio.playBackgroundMusic("tune.wav", false);
    frames(1);
    audio.pauseBackgroundMusic();
    frames(100);
    audio.resumeBackgroundMusic();
    frames(58);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    frames(1);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.eventLog().back().action, "backgroundMusicFinished");
    audio.playBackgroundMusic("tune.wav", true);
    frames(300);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("long.wav", false);
    EXPECT_EQ(audio.backgroundMusicFile(), "long.wav");
    frames(180);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(VirtualTimeAudioTest, FilesThatCannotBeDecodedPlaySilentlyWithOneLogLine) {
    VirtualTimeAudio& audio = install<VirtualTimeAudio>();
    LogCapture log;
    unsigned a = audio.playEffect("broken.ogg");
    unsigned b = audio.playEffect("broken.ogg");
    EXPECT_NE(a, b);
    EXPECT_FALSE(isActive(a));
    EXPECT_FALSE(isActive(b));
    audio.pauseEffect(a);
    audio.playBackgroundMusic("nothing.ogg", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    frames(5);
    EXPECT_EQ(log.count("broken.ogg"), 1);
    EXPECT_EQ(log.count("nothing.ogg"), 1);
    EXPECT_EQ(logged("pauseEffect", a), 0);
}

TEST_F(VirtualTimeAudioTest, IdsStayUniqueAcrossBackends) {
    unsigned a = install<VirtualTimeAudio>().playEffect("short.wav");
    unsigned b = install<SdlMixerAudio>().playEffect("short.wav");
    unsigned c = install<VirtualTimeAudio>().playEffect("short.wav");
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
}

}  // namespace
