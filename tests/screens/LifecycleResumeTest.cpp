// Going to the background and back on each front screen resumes it exactly
// where it was: its running animation, its music and its effects.
#include <functional>
#include <string>

#include "GameSceneFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "screens/CharacterSelectedLayer.h"
#include "screens/CharacterSelectedScene.h"
#include "screens/HomeLayer.h"
#include "screens/HomeScene.h"
#include "screens/SplashLayer.h"
#include "screens/SplashScene.h"

namespace {

// A screen brought into one of its animations, and a reading of how far
// that animation has got.
struct Moment {
    const char* name;
    // Must leave the screen current and its animation still running, with enough left to change
    // over the next quarter second.
    std::function<void(GameSceneFixture&)> reach;
    std::function<float(AbstractScene*)> progress;
};

// The functions in the table are not members of the fixture, so the protected helpers they need
// are made public here.
class LifecycleResumeTest : public GameSceneFixture, public ::testing::WithParamInterface<Moment> {
  public:
    void tapAt(engine::Point p) { tapPoint(p); }
    void wait(double seconds) { stepSeconds(seconds); }
    using GameSceneFixture::centreOf;
    using GameSceneFixture::start;
};

// One reading taken before the pause serves twice: it must be unchanged after 3 s in the
// background and different 0.25 s after the return.
TEST_P(LifecycleResumeTest, BackgroundFreezesTheScreenAndForegroundResumesIt) {
    const Moment& moment = GetParam();
    moment.reach(*this);
    AbstractScene* screen = currentScene();
    auto& audio = engine::AudioEngine::instance();
    // Started here so that every screen has an effect with a known id to check for pausing.
    const unsigned effect = audio.playEffect("20_ice.ogg");
    const float before = moment.progress(screen);

    enterBackground();
    stepSeconds(3);
    EXPECT_FLOAT_EQ(moment.progress(screen), before);
    EXPECT_TRUE(audio.isBackgroundMusicPaused());
    EXPECT_TRUE(audio.isEffectPaused(effect));
    EXPECT_EQ(currentScene(), screen);

    enterForeground();
    EXPECT_FALSE(audio.isBackgroundMusicPaused());
    EXPECT_FALSE(audio.isEffectPaused(effect));
    stepSeconds(0.25);
    EXPECT_NE(moment.progress(screen), before);
    EXPECT_EQ(currentScene(), screen);
}

float logoFrame(AbstractScene* scene) {
    const std::string name =
        static_cast<SplashLayer*>(scene->getMainLayer())->getLogo()->pictureName();
    // Takes the number after the first underscore: "lumowee_50.png" gives "50.png", which stof
    // reads as 50. A name without digits there would throw.
    return std::stof(name.substr(name.find('_') + 1));
}

float skyTurn(AbstractScene* scene) {
    return static_cast<HomeLayer*>(scene->getMainLayer())->getSkyNode()->getRotation();
}

// The volume belongs to the engine, not to a scene, so the argument is unused.
float musicFade(AbstractScene*) {
    return engine::AudioEngine::instance().getBackgroundMusicVolume();
}

const Moment kMoments[] = {
    {"SplashLogo",
     [](GameSceneFixture& f) {
         // The cast holds because the test body passes itself. The table is typed on the base
         // fixture since Moment is declared before this class.
         auto& t = static_cast<LifecycleResumeTest&>(f);
         t.start(SplashScene::scene());
         t.wait(2);
     },
     logoFrame},
    {"HomeStory",
     [](GameSceneFixture& f) {
         auto& t = static_cast<LifecycleResumeTest&>(f);
         t.start(HomeScene::scene());
         // Past the opening, during which the play button ignores taps.
         t.wait(1.6);
         AbstractScene* home = AbstractScene::sceneList().back();
         t.tapAt(t.centreOf(static_cast<HomeLayer*>(home->getMainLayer())->getPlayButton()));
         t.wait(2);
     },
     skyTurn},
    {"WaitingRoomMusicFade",
     [](GameSceneFixture& f) {
         auto& t = static_cast<LifecycleResumeTest&>(f);
         t.start(CharacterSelectedScene::scene());
         // Gives the background music checks a track that is known to be playing, whatever the
         // room does when started directly.
         engine::AudioEngine::instance().playBackgroundMusic("hsproom.ogg", true);
         t.wait(0.1);
         AbstractScene* room = AbstractScene::sceneList().back();
         auto* layer = static_cast<CharacterSelectedLayer*>(room->getMainLayer());
         t.tapAt(t.centreOf(layer->getPortraitButton(3)));
         // The volume is read 0.3 s after the portrait tap and again after another 0.25 s awake,
         // so the fade has to outlast roughly 0.55 s with the room still current.
         t.wait(0.3);
     },
     musicFade},
};

// The names become part of the test names, so they must be unique and contain only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, LifecycleResumeTest, ::testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
