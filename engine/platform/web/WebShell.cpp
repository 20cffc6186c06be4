/*
 * Runs the game from the browser's animation frames. Each frame first drains the SDL events, then
 * turns the elapsed page time into fixed steps of Director::mainLoop and asks for a picture only
 * on the last step that runs. Window events switch between background and foreground or refit the
 * picture, and a hold set from JavaScript stops the steps at a chosen game time. The shell must
 * outlive the loop, because the browser calls back with its bare pointer.
 */
#include "engine/platform/web/WebShell.h"

#include <emscripten.h>

#include "engine/platform/Application.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/sdl/SdlInputMapper.h"
#include "engine/platform/sdl/SdlOutput.h"
#include "engine/platform/sdl/ShellSession.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

void onAnimationFrame(void* shell) {
    // The browser's clock is in milliseconds, while frame() counts in seconds.
    static_cast<WebShell*>(shell)->frame(emscripten_get_now() / 1000.0);
}

// Half a step: the clock is a sum of steps, compared without rounding noise.
constexpr double kClockSlack = ScriptRunner::kFrameSeconds / 2.0;

}  // namespace

WebShell* WebShell::running_ = nullptr;

// KEEPALIVE stops the linker from dropping a function that only JavaScript calls. Without a shell
// the call does nothing.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_hold_at(double seconds) {
    if (WebShell* shell = WebShell::running()) {
        shell->holdAt(seconds);
    }
}

WebShell::WebShell(ShellSession& session, Application& app)
    : session_(session),
      app_(app),
      input_(std::make_unique<SdlInputMapper>(session.options().width, session.options().height)) {
    input_->setView(session_.output().viewMapping());
    running_ = this;
}

WebShell::~WebShell() {
    running_ = nullptr;
}

void WebShell::start() {
    // A still screen stays on the canvas instead of being drawn again.
    Director::instance().setRedrawOnlyOnChange(true);
    // A rate of 0 follows the browser's animation frames, and the final 1 leaves the caller's code
    // at this point, so nothing placed after this line would run.
    emscripten_set_main_loop_arg(onAnimationFrame, this, 0, 1);
}

void WebShell::pollEvents() {
    TouchDispatcher& touches = Director::instance().getTouchDispatcher();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:  // a page is closed by the browser, not by the game
                break;
            case SDL_WINDOWEVENT:
                handleWindowEvent(event.window);
                break;
            default:
                input_->handle(event, touches);
                break;
        }
    }
}

void WebShell::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            // Hidden and minimized may both arrive for one change; the flag lets the application
            // hear of it once. Touches are cancelled first, so no finger stays down through the
            // background.
            if (!hidden_) {
                hidden_ = true;
                input_->cancelAll(Director::instance().getTouchDispatcher());
                app_.enterBackground();
            }
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            if (hidden_) {
                hidden_ = false;
                // With redraw only on change, an unchanged screen would not be drawn again on
                // return unless asked for.
                Director::instance().requestRedraw();
                app_.enterForeground();
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            // A finger on the old picture has lost its place on the new one.
            input_->cancelAll(Director::instance().getTouchDispatcher());
            refit();
            Director::instance().requestRedraw();
            break;
        default:
            break;
    }
}

void WebShell::refit() {
    SdlOutput& output = session_.output();
    Size now = output.outputSize();
    // An empty canvas has no usable scale, so the last frame size and touch mapping stay in force.
    if (now.width < 1 || now.height < 1) {
        return;
    }
    // The input mapping is read after the new fit, so that touches follow the picture as it is now
    // placed.
    Size frame = output.fitView(session_.layoutFrame());
    Director::instance().setFrameSize(frame.width, frame.height);
    input_->setView(output.viewMapping());
}

// With a hold at 1.0 the half-step slack makes any clock from about 0.9917 count as reached, so a
// sum that falls just short of 1.0 does not run one step too many.
bool WebShell::isHeld() const {
    return holdAt_ >= 0.0 && Director::instance().getTotalTime() >= holdAt_ - kClockSlack;
}

void WebShell::frame(double now) {
    pollEvents();
    const double step = ScriptRunner::kFrameSeconds;
    // The first call has no earlier time to compare with and owes exactly one step. Later, 0.04 s
    // owed gives two steps of 1/60 s and carries about 0.0067 s over to the next call.
    owed_ = last_ < 0.0 ? step : owed_ + (now - last_);
    last_ = now;
    Director& director = Director::instance();
    int steps = 0;
    while (owed_ >= step && steps < kMaxCatchUpSteps) {
        if (isHeld()) {
            owed_ = 0.0;  // held time is not owed afterwards
            break;
        }
        owed_ -= step;
        ++steps;
        // Looks one step ahead, because the draw flag must be set before the step that reaches the
        // hold; the next pass stops without drawing.
        bool reachesHold =
            holdAt_ >= 0.0 && director.getTotalTime() + step >= holdAt_ - kClockSlack;
        // Steps that are followed by another in the same call skip drawing. A hidden page still
        // steps, but draws nothing.
        bool draw = !hidden_ && (owed_ < step || steps == kMaxCatchUpSteps || reachesHold);
        director.mainLoop(static_cast<float>(step), draw);
    }
    // After a stall of one second five steps run and the remaining 0.92 s or so is dropped, so the
    // game does not race to catch up.
    if (owed_ >= step) {
        owed_ = 0.0;  // a long stall (hidden tab): drop the rest
    }
}

}  // namespace engine
