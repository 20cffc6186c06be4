#pragma once

namespace engine {

// The application as the host sees it. The game's app delegate derives from
// this and implements the three host calls; a platform shell (window or
// headless, see engine/platform/sdl/AppShell.h) owns the frame loop and makes
// the calls. There is one application per process.
class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Start-up: the shell has set up the director, renderer, audio and search
    // root; build the first scene. Returning false ends the run with an error.
    virtual bool applicationDidFinishLaunching() = 0;
    // The application goes to the background (window minimised, host pause).
    virtual void applicationDidEnterBackground() = 0;
    // The application comes back to the foreground.
    virtual void applicationWillEnterForeground() = 0;

    // The shell's view of the host state, so a call is never made twice in a
    // row: enterBackground() only calls through when in the foreground, and
    // enterForeground() only when in the background. Going to the background
    // first cancels every touch in progress: the fingers are gone for the
    // application, and whoever held one must let go.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    // The application alive now, or nullptr.
    static Application* current();

  private:
    bool inBackground_ = false;
};

}  // namespace engine
