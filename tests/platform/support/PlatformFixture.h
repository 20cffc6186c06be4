#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/platform/sdl/ShellOptions.h"

namespace engine {
class ShellSession;
class SdlRenderer;
}  // namespace engine

namespace platformtest {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

// A fresh directory, removed with everything in it (the engine tests' own).
using TempDir = enginetest::TempDir;

// Writes a PNG of straight-alpha pixels painted by `paint(x, y)`.
bool writePng(const std::string& path, int w, int h, const std::function<Rgba(int, int)>& paint);
inline bool writePng(const std::string& path, int w, int h, Rgba fill) {
    return writePng(path, w, h, [fill](int, int) { return fill; });
}

// A headless engine on one renderer, with a temporary resource root for the
// pictures a test writes. Opens no window and needs no display or sound.
class HeadlessEngine {
  public:
    explicit HeadlessEngine(engine::RendererChoice choice, int width = 480, int height = 800);
    ~HeadlessEngine();

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    engine::SdlRenderer& renderer();
    const TempDir& resources() const { return dir_; }
    std::string write(const std::string& name, int w, int h, Rgba fill) const;

    // Draws the running scene and returns the frame's pixels.
    std::vector<Rgba> frame();
    int width() const { return width_; }
    int height() const { return height_; }
    // Pixel at window pixel (x right, y down) of a frame.
    Rgba at(const std::vector<Rgba>& frame, int x, int y) const;
    // Pixel of a frame at a point in design coordinates (y up).
    Rgba atWorld(const std::vector<Rgba>& frame, float x, float y) const;

  private:
    TempDir dir_;
    int width_;
    int height_;
    bool ok_ = false;
    std::string error_;
    std::unique_ptr<engine::ShellSession> session_;
};

// Both renderers, for parameterised tests.
std::string rendererName(engine::RendererChoice choice);
bool near(Rgba a, Rgba b, int tolerance);
std::string describe(Rgba c);

// Counts the engine's own log lines (Log::defaultTag()) that contain a text.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    int count(const std::string& text) const;
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
};

}  // namespace platformtest
