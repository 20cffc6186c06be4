#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

class Application;
class SdlInputMapper;
class ShellSession;

// The game in a browser page. The browser owns the loop: it calls frame()
// once per animation frame, and each call runs the fixed 1/60 s update
// steps that are due (a bounded catch-up after the tab was hidden), then
// draws. Fingers and the mouse become touches; a page resize fits the
// game's picture into the new canvas (bars beside it); a hidden page is the
// host's background, a shown one its foreground.
//
// A page may hold the game at a moment of game time (engine_hold_at from
// JavaScript): the steps stop when the game's clock reaches it, that very
// frame is drawn, and nothing moves until the next hold or a release. Tests
// use it to act and take pictures at exact frames, as a script does.
class WebShell {
  public:
    WebShell(ShellSession& session, Application& app);
    ~WebShell();
    WebShell(const WebShell&) = delete;
    WebShell& operator=(const WebShell&) = delete;

    // Hands the loop to the browser; never returns to the caller's frame.
    void start();
    // One animation frame; `now` is the page's clock in seconds.
    void frame(double now);

    // Stops the game's clock once it reaches `seconds`; a negative value
    // lets it run on.
    void holdAt(double seconds) { holdAt_ = seconds; }
    bool isHeld() const;
    // The shell the page runs (nullptr before start()).
    static WebShell* running() { return running_; }

    static constexpr int kMaxCatchUpSteps = 5;

  private:
    void pollEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void refit();

    ShellSession& session_;
    Application& app_;
    std::unique_ptr<SdlInputMapper> input_;
    double last_ = -1.0;
    double owed_ = 0.0;
    bool hidden_ = false;
    double holdAt_ = -1.0;
    static WebShell* running_;
};

}  // namespace engine
