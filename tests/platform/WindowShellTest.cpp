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

  protected:
    // One step of the feed, called in each frame; subclasses feed their own.
    virtual void step() {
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

// The one window the shell has open.
SDL_Window* shellWindow() {
    for (Uint32 id = 1; id < 1000; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) {
            return window;
        }
    }
    return nullptr;
}

// One press and release of a key.
void pushKey(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
}

// Changes the window's size and shape and toggles fullscreen from inside its
// frames, noting what the game sees each time. Each stage waits until the
// shell has taken in the events of the one before (the shell may run more
// than one frame per turn of its event loop).
class ResizeApp : public EventApp {
  public:
    Size startWin, wideWin, wideFrame;
    bool fullscreenOn = false, fullscreenOff = true;
    bool timedOut = false;

  private:
    static bool fullscreen() {
        return (SDL_GetWindowFlags(shellWindow()) & SDL_WINDOW_FULLSCREEN) != 0;
    }
    void resize(int w, int h) {
        SDL_SetWindowSize(shellWindow(), w, h);
        push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED);
    }
    void next() {
        ++stage_;
        waited_ = 0;
    }
    bool ready() {
        Director& director = Director::instance();
        switch (stage_) {
            case 1:
                return director.getFrameSize().width > 460;
            case 2:
                return !recorder->phases.empty();
            case 3:
                return recorder->phases.size() >= 2;
            case 4:
                return fullscreen();
            case 5:
                return !fullscreen();
            default:
                return true;
        }
    }
    void step() override {
        if (!ready()) {
            if (++waited_ > 300) {
                timedOut = true;
                push(SDL_QUIT);
            }
            return;
        }
        Director& director = Director::instance();
        switch (stage_) {
            case 0:
                startWin = director.getWinSize();
                resize(960, 768);  // wider than the layout: bars left and right
                break;
            case 1:
                wideWin = director.getWinSize();
                wideFrame = director.getFrameSize();
                pushMouse(SDL_MOUSEBUTTONDOWN, 250 + 100, 200);  // the picture starts at x 250
                break;
            case 2:
                resize(459, 765);  // while the finger is down
                break;
            case 3:
                pushKey(SDLK_F11);
                break;
            case 4:
                fullscreenOn = true;
                pushKey(SDLK_F11);
                break;
            case 5:
                fullscreenOff = false;
                phases = recorder->phases;
                push(SDL_QUIT);
                break;
            default:
                return;
        }
        next();
    }
    int stage_ = 0;
    int waited_ = 0;
};

// Makes the window wider than the layout and waits for the game to be laid
// out for the new shape; a finger put down after the resize but before the
// relayout is on the old layout's picture and gets a cancel.
class RelayoutApp : public EventApp {
  public:
    Size fittedWin, laidOutWin, laidOutFrame, sceneSize, layerSize;
    bool timedOut = false;

  private:
    void step() override {
        Director& director = Director::instance();
        if (++waited_ > 600) {
            timedOut = true;
            push(SDL_QUIT);
            return;
        }
        if (stage_ == 0) {
            SDL_SetWindowSize(shellWindow(), 960, 768);
            push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED);
            ++stage_;
        } else if (stage_ == 1 && director.getFrameSize().width > 460) {
            fittedWin = director.getWinSize();
            pushMouse(SDL_MOUSEBUTTONDOWN, 500, 300);
            ++stage_;
        } else if (stage_ == 2 && director.getWinSize().height < 800) {
            laidOutWin = director.getWinSize();
            laidOutFrame = director.getFrameSize();
            sceneSize = director.getRunningScene()->getContentSize();
            layerSize = recorder->getContentSize();
            phases = recorder->phases;
            push(SDL_QUIT);
            ++stage_;
        }
    }
    int stage_ = 0;
    int waited_ = 0;
};

class WindowShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    int run(Application& app, std::vector<std::string> extra = {}) {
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

TEST_F(WindowShellTest, AResizedWindowShowsTheSameLayoutFittedAndF11TogglesFullscreen) {
    ResizeApp app;
    ASSERT_EQ(run(app), 0);
    EXPECT_FALSE(app.timedOut);
    // The offscreen display is 1024x768: the window opens at 459x765, laid out 480x800.
    EXPECT_EQ(app.startWin, Size(480, 800));
    EXPECT_EQ(app.wideWin, Size(480, 800));
    EXPECT_NEAR(app.wideFrame.width, 460.8, 0.01);
    EXPECT_NEAR(app.wideFrame.height, 768, 0.01);
    ASSERT_EQ(app.phases.size(), 2u);
    EXPECT_EQ(app.phases[0].what, "began");
    EXPECT_NEAR(app.phases[0].px.x, 100, 0.5);  // window x 350 is view x 100
    EXPECT_NEAR(app.phases[0].px.y, 200, 0.5);
    EXPECT_EQ(app.phases[1].what, "cancelled");  // the resize took the finger away
    EXPECT_TRUE(app.fullscreenOn);
    EXPECT_FALSE(app.fullscreenOff);
}

}  // namespace

namespace {

TEST_F(WindowShellTest, AWindowOfANewShapeIsLaidOutForItOnceItsSizeSettles) {
    RelayoutApp app;
    ASSERT_EQ(run(app), 0);
    EXPECT_FALSE(app.timedOut);
    // At once the old layout is fitted in; then 960x768 (wider than 3:4)
    // is laid out as 3:4, the widest laid-out shape: 576x768 pixels.
    EXPECT_EQ(app.fittedWin, Size(480, 800));
    EXPECT_EQ(app.laidOutWin, Size(480, 640));
    EXPECT_NEAR(app.laidOutFrame.width, 576, 0.01);
    EXPECT_NEAR(app.laidOutFrame.height, 768, 0.01);
    EXPECT_EQ(app.sceneSize, Size(480, 640));
    EXPECT_EQ(app.layerSize, Size(480, 640));
    ASSERT_EQ(app.phases.size(), 2u);
    EXPECT_EQ(app.phases[0].what, "began");
    EXPECT_EQ(app.phases[1].what, "cancelled");
}

}  // namespace
