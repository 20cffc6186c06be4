#include "engine/platform/sdl/WindowShell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/input/TouchDispatcher.h"
#include "engine/platform/AppIdentity.h"
#include "engine/platform/Application.h"
#include "engine/platform/ResizeSettler.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/sdl/SdlInputMapper.h"
#include "engine/platform/sdl/SdlOutput.h"
#include "engine/platform/sdl/ShellHost.h"
#include "engine/platform/sdl/ShellSession.h"
#include "engine/scene/Director.h"

namespace engine {

// false when the application should quit.
bool WindowShell::pollEvents(SdlInputMapper& input) {
    TouchDispatcher& touches = Director::instance().getTouchDispatcher();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_APP_DIDENTERBACKGROUND:
                app_.enterBackground();
                break;
            case SDL_APP_WILLENTERFOREGROUND:
                app_.enterForeground();
                break;
            case SDL_WINDOWEVENT:
                handleWindowEvent(event.window, input);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!handleKey(event.key)) {
                    input.handle(event, touches);
                }
                break;
            default:
                input.handle(event, touches);
                break;
        }
    }
    return true;
}

bool WindowShell::handleWindowEvent(const SDL_WindowEvent& event, SdlInputMapper& input) {
    switch (event.event) {
        // Shown/hidden are not used: window systems send them around start-up.
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            input.cancelAll(Director::instance().getTouchDispatcher());
            app_.enterBackground();
            return true;
        case SDL_WINDOWEVENT_RESTORED:
            if (minimised_) {  // restored from maximised is no lifecycle call
                minimised_ = false;
                Director::instance().requestRedraw();
                app_.enterForeground();
            }
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
            // The window system may have lost the picture: draw it again.
            Director::instance().requestRedraw();
            return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // A finger on the old picture has lost its place on the new one.
            // Window systems also report the size a window already has (late,
            // around start-up): that moves nothing, so the finger stays.
            if (session_.output().outputSize() != fittedSize_) {
                input.cancelAll(Director::instance().getTouchDispatcher());
                refit(input);
            }
            Director::instance().requestRedraw();
            return true;
        default:
            return false;
    }
}

bool WindowShell::handleKey(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym != SDLK_F11) {
        return false;
    }
    // One switch a press: held-key repeats, and a second press reported
    // before the release (some X servers do), change nothing.
    bool pressed = event.type == SDL_KEYDOWN;
    if (pressed && !fullscreenKeyDown_) {
        SdlOutput& output = session_.output();
        output.setFullscreen(!output.isFullscreen());
    }
    fullscreenKeyDown_ = pressed;
    return true;
}

void WindowShell::refit(SdlInputMapper& input) {
    SdlOutput& output = session_.output();
    Size now = output.outputSize();
    if (now.width < 1 || now.height < 1) {
        return;  // some window systems size a minimised window to nothing
    }
    fittedSize_ = now;
    Director& director = Director::instance();
    Size frame = output.fitView(session_.layoutFrame());
    director.setFrameSize(frame.width, frame.height);
    input.setView(session_.output().viewMapping());
}

// The window kept its new size for a few frames: the game is laid out for
// its shape. A finger down meanwhile was on the old layout's picture.
void WindowShell::relayout(SdlInputMapper& input, Size window) {
    input.cancelAll(Director::instance().getTouchDispatcher());
    session_.relayoutFor(window);
    fittedSize_ = window;
    input.setView(session_.output().viewMapping());
}

int WindowShell::run(ScriptRunner* script) {
    const ShellOptions& options = session_.options();
    SdlInputMapper input(options.width, options.height);
    input.setView(session_.output().viewMapping());
    fittedSize_ = session_.output().outputSize();
    ShellHost host(app_, session_.output());
    ResizeSettler settler(fittedSize_);
    Director& director = Director::instance();
    // A still screen is left as it is on the window instead of being drawn
    // sixty times a second.
    director.setRedrawOnlyOnChange(true);
    director.setPictureHoldFrames(kPictureHoldFrames);
    director.setLongUpdateMs(kLongUpdateMs);
    const double step = ScriptRunner::kFrameSeconds;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = step;  // draw the first frame at once
    int framesToSettle = kFramesToSettleFrame;
    while (pollEvents(input)) {
        if (framesToSettle > 0 && session_.output().fitFrameOnDisplay()) {
            framesToSettle = 0;
        }
        framesToSettle = std::max(0, framesToSettle - 1);
        Uint64 now = SDL_GetPerformanceCounter();
        owed += static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        if (owed < step) {
            // Whole milliseconds, rounded up: a wait below one would spin.
            SDL_Delay(static_cast<Uint32>(std::ceil((step - owed) * 1000.0)));
            continue;
        }
        relayoutPending_ = settler.settled(session_.output().outputSize()) || relayoutPending_;
        if (relayoutPending_ && director.scenesFollowVisibleSize()) {
            relayoutPending_ = false;
            relayout(input, settler.laidOutFor());
        }
        int steps = 0;
        while (owed >= step && steps < kMaxCatchUpSteps) {
            owed -= step;
            ++steps;
            if (script != nullptr) {
                ScriptRunner::Status status = script->beforeFrame(host);
                if (status == ScriptRunner::Status::Failed) {
                    std::fprintf(stderr, "%s: %s\n", AppIdentity::current().name.c_str(),
                                 script->error().c_str());
                    return 1;
                }
                if (status == ScriptRunner::Status::Quit) {
                    return 0;
                }
            }
            bool draw = !minimised_ && (owed < step || steps == kMaxCatchUpSteps);
            director.mainLoop(static_cast<float>(step), draw);
        }
        if (owed >= step) {
            owed = 0;  // a long stall: drop the rest instead of racing to catch up
        }
    }
    return 0;
}

}  // namespace engine
