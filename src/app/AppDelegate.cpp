#include "app/AppDelegate.h"

#include "app/AbstractScene.h"
#include "app/ResourceManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "screens/SplashScene.h"

bool AppDelegate::applicationDidFinishLaunching() {
    auto& director = engine::Director::instance();
    ResourceManager::shareReSourceManager()->loadAllResources(director);
    // The first push ever shows its scene at once.
    AbstractScene::pushSceneWithTransition(createFirstScene(), TransitionNone);
    // Pictures are drawn with premultiplied alpha by the renderer; the frame
    // is cleared to opaque white.
    director.setClearColor(engine::Color4F{1, 1, 1, 1});
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::instance().pause();
    auto& audio = engine::AudioEngine::instance();
    audio.pauseBackgroundMusic();
    audio.pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::instance().resume();
    auto& audio = engine::AudioEngine::instance();
    audio.resumeBackgroundMusic();
    audio.resumeAllEffects();
}

AbstractScene* AppDelegate::createFirstScene() {
    return SplashScene::scene();
}
