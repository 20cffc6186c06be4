// The window shell on SDL's offscreen video driver (no X server): SDL events
// become lifecycle calls and touches, closing the window ends the run, and
// a script can drive the window too. Runs in real time, a few frames long.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "PlatformFixture.h"
#include "TouchRecorder.h"
#include "engine/platform/Application.h"
#include "engine/platform/sdl/AppShell.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

void push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
}

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

// Feeds the shell SDL events from inside its own frames, one step a frame.
class EventApp : public Application {
  public:
    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        recorder = platformtest::TouchRecorder::create();
        scene->addChild(recorder);
        scene->schedule([this](float) { step(); }, "feed");
        Director::instance().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { calls += "background "; }
    void applicationWillEnterForeground() override { calls += "foreground "; }

    std::string calls;
    std::vector<platformtest::TouchPhase> phases;
    platformtest::TouchRecorder* recorder = nullptr;
    bool quitAtEnd = true;

  private:
    void step() {
        switch (frame_++) {
            case 1:
                pushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
                break;
            case 2:
                pushMouse(SDL_MOUSEBUTTONUP, 110, 210);
                break;
            case 3:
                push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
                break;
            case 4:
                push(SDL_APP_DIDENTERBACKGROUND);
                break;  // already there: no second call
            case 5:
                push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
                break;
            case 6:
                push(SDL_APP_DIDENTERBACKGROUND);
                break;
            case 7:
                push(SDL_APP_WILLENTERFOREGROUND);
                break;
            case 8:
                phases = recorder->phases;
                if (quitAtEnd) {
                    push(SDL_QUIT);
                }
                break;
            default:
                break;
        }
    }
    int frame_ = 0;
};

class WindowShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    int run(EventApp& app, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"sunnyward", "--resources", dir_.path()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        return runApplication(app, static_cast<int>(argv.size()), argv.data());
    }
    platformtest::TempDir dir_;
};

TEST_F(WindowShellTest, SdlEventsBecomeTouchesAndLifecycleCallsAndQuitEndsTheRun) {
    EventApp app;
    ASSERT_EQ(run(app), 0);
    EXPECT_EQ(app.calls, "background foreground background foreground ");
    ASSERT_EQ(app.phases.size(), 2u);
    EXPECT_EQ(app.phases[0].what, "began");
    EXPECT_EQ(app.phases[0].id, 0);
    EXPECT_EQ(app.phases[0].px, Point(100, 200));
    EXPECT_EQ(app.phases[1].what, "ended");
    EXPECT_EQ(app.phases[1].px, Point(110, 210));
}

TEST_F(WindowShellTest, AScriptDrivesTheWindowToo) {
    EventApp app;
    app.quitAtEnd = false;
    std::string script = dir_.file("run.txt");
    std::ofstream(script) << "wait 0.5\ndump " << dir_.file("state.json") << "\nquit\n";
    ASSERT_EQ(run(app, {"--script", script}), 0);
    std::ifstream in(dir_.file("state.json"));
    nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_NEAR(dump["time"].get<double>(), 0.5, 1e-4);
    EXPECT_EQ(app.calls, "background foreground background foreground ");
}

}  // namespace
