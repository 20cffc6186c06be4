#pragma once

#include <string>

#include "engine/platform/sdl/ShellOptions.h"
#include "engine/platform/sdl/ShellSession.h"

// The headless window of the review sheets (programs that write PNGs for a person to look
// at, not tests): the SDL shell at a pixel size over a resource tree, with the design width
// and the game's search paths, virtual frames of 1/60 s, and shots of the whole frame or a
// part of it. Closing resets the director, then the window.
class SheetCamera {
  public:
    static constexpr float kFrame = 1.0f / 60;

    SheetCamera(int width, int height, const std::string& resourceRoot, float designWidth = 480);
    ~SheetCamera();
    SheetCamera(const SheetCamera&) = delete;
    SheetCamera& operator=(const SheetCamera&) = delete;

    // Opens the window; prints why not and returns false when it cannot.
    bool open();
    // Steps the director through `seconds` of frames.
    static void run(float seconds);
    // Draws the running scene and saves it; prints the trouble and returns false on failure.
    bool shoot(const std::string& path);
    // The same for a part of the frame (window pixels, top-left origin).
    bool shootRegion(int x, int y, int width, int height, const std::string& path);

  private:
    engine::ShellOptions options_;
    engine::ShellSession session_;
    float designWidth_;
    bool open_ = false;
};
