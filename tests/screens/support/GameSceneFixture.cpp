/*
 * Puts the shared game state (navigation list, audio, random generators, analytics log, data
 * store) into a known condition before a test, then drives scenes frame by frame. A test calls
 * start() after SetUp, steps until a condition holds, and reads the outcome back. The audio and
 * analytics readers return logs that SetUp cleared, so entries build up over the whole test.
 */
#include "GameSceneFixture.h"

#include "PackagedTree.h"
#include "app/AnalyticsLog.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"

namespace screentest {

namespace {

void resetStore() {
    DataManager* store = DataManager::shareDataManager();
    store->clearAllCharacter();
    store->resetAll();
    store->setCharSelected(static_cast<Character>(0));
    store->setConditionDataManager(nullptr);
    store->setMedicalNoteData(nullptr);
}

}  // namespace

void GameSceneFixture::SetUp() {
    HeadlessFixture::SetUp();
    AbstractScene::clearSceneList();
    PackagedTree::use();
    engine::AudioEngine::instance().setBackgroundMusicVolume(1.0f);
    engine::AudioEngine::instance().stopBackgroundMusic();
    engine::AudioEngine::instance().stopAllEffects();
    // Cleared after the volume and stop calls, so anything those log stays out of audioFiles() and
    // audioCount().
    engine::AudioEngine::instance().clearEventLog();
    // Fixed seeds make random choices repeat from run to run; TearDown undoes the secure one.
    engine::Random::srand48(1);
    engine::Random::seedSecure(1);
    AnalyticsLog::instance().clear();
    resetStore();
}

void GameSceneFixture::TearDown() {
    AbstractScene::clearSceneList();
    HeadlessFixture::TearDown();
    // Reset after the base teardown, so code running during that teardown still sees the test's
    // data.
    resetStore();
    engine::Random::unseedSecure();
}

void GameSceneFixture::start(AbstractScene* scene) {
    // A null scene fails the test but returns only from start(); the calling test body carries on.
    ASSERT_NE(scene, nullptr);
    AbstractScene::pushSceneWithTransition(scene, TransitionNone);
}

AbstractScene* GameSceneFixture::currentScene() const {
    const auto list = AbstractScene::sceneList();
    return list.empty() ? nullptr : list.back();
}

std::string GameSceneFixture::currentSceneName() const {
    AbstractScene* scene = currentScene();
    return scene == nullptr ? std::string() : scene->typeName();
}

engine::Transition* GameSceneFixture::runningTransition() const {
    // Null both when no scene is running and when the running one is not a transition.
    return dynamic_cast<engine::Transition*>(runningScene());
}

double GameSceneFixture::stepUntil(const std::function<bool()>& done, double limit) {
    const double end = now() + limit;
    // The half-frame margin absorbs rounding in the summed time: a limit of three frames steps
    // three times, not a fourth when now() lands just under `end`. `done` is first asked after one
    // step, so a condition that already holds still costs a frame.
    while (now() < end - kFrame / 2) {
        stepFrames(1);
        if (done()) {
            return now();
        }
    }
    return -1;
}

double GameSceneFixture::stepUntilScene(const std::string& name, double limit) {
    return stepUntil([&] { return currentSceneName() == name; }, limit);
}

std::vector<std::string> GameSceneFixture::analytics() {
    return AnalyticsLog::instance().lines();
}

std::vector<std::string> GameSceneFixture::audioFiles(const std::string& action) {
    std::vector<std::string> files;
    for (const auto& event : engine::AudioEngine::instance().eventLog()) {
        if (event.action == action) {
            // Repeats are kept, so audioCount() counts calls rather than distinct files.
            files.push_back(event.file);
        }
    }
    return files;
}

size_t GameSceneFixture::audioCount(const std::string& action) {
    return audioFiles(action).size();
}

void GameSceneFixture::multiTap(const std::vector<engine::Point>& designPoints) {
    auto& touches = engine::Director::instance().getTouchDispatcher();
    for (size_t i = 0; i < designPoints.size(); ++i) {
        // The index serves as touch id, pairing each release below with its own press.
        touches.injectBegan(static_cast<int>(i), toPixels(designPoints[i]));
    }
    stepFrames(1);
    for (size_t i = 0; i < designPoints.size(); ++i) {
        touches.injectEnded(static_cast<int>(i), toPixels(designPoints[i]));
    }
    stepFrames(1);
}

void GameSceneFixture::tapStorm(engine::Point designPoint, int count) {
    for (int i = 0; i < count; ++i) {
        tapPoint(designPoint);
    }
}

engine::Point GameSceneFixture::centreOf(const engine::Node* node) {
    const engine::Rect box = worldBox(node);
    return engine::Point(box.getMidX(), box.getMidY());
}

}  // namespace screentest
