#pragma once

#include <SDL.h>

#include "engine/core/Size.h"

namespace engine {

class Application;
class ScriptRunner;
class SdlInputMapper;
class ShellSession;

// A real window: 60 frames a second with a bounded catch-up after a stall,
// mouse and fingers as touches, minimise/restore and the system's
// background/foreground events as the host's lifecycle calls, and a clean
// quit when the window closes. A script, when given, runs alongside.
// The window can change size at any time (and F11 toggles desktop
// fullscreen): at once the picture is fitted into the window again, bars
// beside it; once the new size has stayed for a few frames the game is laid
// out again for the window's shape (within the shapes it is laid out for).
class WindowShell {
  public:
    WindowShell(ShellSession& session, Application& app) : session_(session), app_(app) {}
    // 0 when the window was closed or the script quit; 1 when a command failed.
    int run(ScriptRunner* script);

    // At most this many update steps run per drawn frame; time beyond that
    // after a stall is dropped rather than replayed.
    static constexpr int kMaxCatchUpSteps = 5;
    // How long (loop turns) a new window waits for the window system to
    // tell its frame's size.
    static constexpr int kFramesToSettleFrame = 120;
    // A frame whose pictures are still being decoded or uploaded waits at
    // most this many frames (half a second) with the last frame on show.
    static constexpr int kPictureHoldFrames = 30;
    // An update this long (ms; building a scene) has its drawing put off to
    // the next frame, so the two do not add up.
    static constexpr double kLongUpdateMs = 8;

  private:
    bool pollEvents(SdlInputMapper& input);
    bool handleWindowEvent(const SDL_WindowEvent& event, SdlInputMapper& input);
    bool handleKey(const SDL_KeyboardEvent& event);
    void refit(SdlInputMapper& input);
    void relayout(SdlInputMapper& input, Size window);

    ShellSession& session_;
    Application& app_;
    bool minimised_ = false;
    bool fullscreenKeyDown_ = false;
    // The window's size settled while a scene that cannot be laid out again
    // was up: the relayout waits for it to go.
    bool relayoutPending_ = false;
    // The window size the picture was last fitted to.
    Size fittedSize_;
};

}  // namespace engine
