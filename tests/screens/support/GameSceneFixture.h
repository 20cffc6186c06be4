#pragma once

#include <functional>
#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "app/AbstractScene.h"
#include "app/AppDelegate.h"

namespace engine {
class Layer;
class Transition;
}  // namespace engine

namespace screentest {

// The game's real scenes, headless, on virtual time: the packaged resource
// tree with the game's search paths, an empty navigation list, a fresh
// analytics log and a store with every patient waiting and no visit. The
// scene given to start() is the first one of the run, as at launch.
class GameSceneFixture : public HeadlessFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Makes `scene` the first scene of the run (shown at once) and steps no frame.
    void start(AbstractScene* scene);

    // The scene navigated to most recently (the end of the navigation list).
    AbstractScene* currentScene() const;
    // Its class name, "" when there is none.
    std::string currentSceneName() const;
    // The main layer of the current scene, cast to L (nullptr if it is not one).
    template <class L>
    L* currentLayer() const {
        AbstractScene* scene = currentScene();
        return scene == nullptr ? nullptr : dynamic_cast<L*>(scene->getMainLayer());
    }
    // The director's running scene as a transition, or nullptr.
    engine::Transition* runningTransition() const;

    // Steps frames until `done` holds (checked after each frame) or
    // `limit` seconds have passed; returns the virtual time it held at,
    // or a negative number when it never did.
    double stepUntil(const std::function<bool()>& done, double limit);
    // Steps until the current scene's class is `name`; the time, or < 0.
    double stepUntilScene(const std::string& name, double limit);

    // What the game sent to analytics since SetUp, one line each:
    // "view <name>" or "event <category>/<action>/<label>/<value>".
    static std::vector<std::string> analytics();
    // Files of the audio calls named `action` ("playEffect",
    // "playBackgroundMusic", ...) since SetUp.
    static std::vector<std::string> audioFiles(const std::string& action);
    // Number of audio calls named `action` since SetUp.
    static size_t audioCount(const std::string& action);

    // The host sends the game to the background and brings it back.
    void enterBackground() { app_.applicationDidEnterBackground(); }
    void enterForeground() { app_.applicationWillEnterForeground(); }

    // Several fingers landing in the same frame, then lifted together.
    void multiTap(const std::vector<engine::Point>& designPoints);
    // `count` quick taps (down and up, one frame each) at a design point.
    void tapStorm(engine::Point designPoint, int count);
    // The centre of a node's box on screen, in design points.
    static engine::Point centreOf(const engine::Node* node);

  private:
    AppDelegate app_;
};

}  // namespace screentest

using GameSceneFixture = screentest::GameSceneFixture;
