/*
 * Start-up fixes the design width before it builds the first page, because the page reads the
 * window size while placing its nodes, and the two lifecycle calls mirror each other: what one
 * pauses, the other resumes.
 */
#include "SampleApp.h"

#include "SampleScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"

namespace sample {

using namespace engine;

bool SampleApp::applicationDidFinishLaunching() {
    Director& director = Director::instance();
    director.setDesignResolutionFixedWidth(480);
    director.setAnimationInterval(1.0 / 60);
    director.setClearColor(Color4F(1, 1, 1, 1));
    AudioEngine::instance().setBackgroundMusicVolume(1.0f);
    AudioEngine::instance().setEffectsVolume(1.0f);
    Scene* first = SampleScene::create(0);
    // The director is given a scene only when one was made; false reports a failed start.
    if (first == nullptr) {
        return false;
    }
    director.runWithScene(first);
    return true;
}

void SampleApp::applicationDidEnterBackground() {
    Director::instance().pause();
    AudioEngine::instance().pauseBackgroundMusic();
    AudioEngine::instance().pauseAllEffects();
}

void SampleApp::applicationWillEnterForeground() {
    Director::instance().resume();
    AudioEngine::instance().resumeBackgroundMusic();
    AudioEngine::instance().resumeAllEffects();
}

}  // namespace sample
