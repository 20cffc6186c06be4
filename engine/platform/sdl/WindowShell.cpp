#include "engine/platform/sdl/WindowShell.h"

#include <cmath>
#include <cstdio>

#include "engine/platform/Application.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/sdl/SdlInputMapper.h"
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
            minimised_ = false;
            Director::instance().requestRedraw();
            app_.enterForeground();
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The window system may have lost the picture: draw it again.
            Director::instance().requestRedraw();
            return true;
        default:
            return false;
    }
}

int WindowShell::run(ScriptRunner* script) {
    const ShellOptions& options = session_.options();
    SdlInputMapper input(options.width, options.height);
    ShellHost host(app_, session_.renderer());
    Director& director = Director::instance();
    // A still screen is left as it is on the window instead of being drawn
    // sixty times a second.
    director.setRedrawOnlyOnChange(true);
    const double step = ScriptRunner::kFrameSeconds;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = step;  // draw the first frame at once
    while (pollEvents(input)) {
        Uint64 now = SDL_GetPerformanceCounter();
        owed += static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        if (owed < step) {
            // Whole milliseconds, rounded up: a wait below one would spin.
            SDL_Delay(static_cast<Uint32>(std::ceil((step - owed) * 1000.0)));
            continue;
        }
        int steps = 0;
        while (owed >= step && steps < kMaxCatchUpSteps) {
            owed -= step;
            ++steps;
            if (script != nullptr) {
                ScriptRunner::Status status = script->beforeFrame(host);
                if (status == ScriptRunner::Status::Failed) {
                    std::fprintf(stderr, "sunnyward: %s\n", script->error().c_str());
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
