#pragma once

#include "engine/platform/Application.h"

class AbstractScene;

// The game as the host application sees it: start-up, going to the
// background and coming back.
class AppDelegate : public engine::Application {
  public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    // Geometry, search paths, frame rate and volumes, then the first scene.
    bool applicationDidFinishLaunching() override;
    // Pauses the director, then the music, then every sound effect.
    void applicationDidEnterBackground() override;
    // Resumes the director, then the music, then every sound effect.
    void applicationWillEnterForeground() override;

  private:
    // The scene a run starts with.
    static AbstractScene* createFirstScene();
};
