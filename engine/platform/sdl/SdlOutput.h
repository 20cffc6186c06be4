#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/platform/sdl/ShellOptions.h"

namespace engine {

class SdlRenderer;

// The window to open. Without an exact size the window fits the display it
// opens on (see ViewFit::windowSize).
struct WindowRequest {
    std::string title;
    int width = 480;
    int height = 800;
    bool exactSize = false;
    bool fullscreen = false;
};

// Window coordinates as SDL reports them, to the game view's pixels.
struct ViewMapping {
    float windowWidth = 480;
    float windowHeight = 800;
    float pixelsPerUnitX = 1;  // more than 1 on high-density displays
    float pixelsPerUnitY = 1;
    Point viewOrigin;  // the view's top-left corner in output pixels
};

// Where frames go: a real window, or (headless) an offscreen surface drawn
// by SDL's software renderer, or a hidden window of SDL's offscreen video
// driver drawn by OpenGL through EGL. Owns the window or surface and the
// renderer on it.
class SdlOutput {
  public:
    ~SdlOutput();
    SdlOutput(const SdlOutput&) = delete;
    SdlOutput& operator=(const SdlOutput&) = delete;

    // A visible, resizable window, sharp on high-density displays; Auto
    // picks the accelerated renderer, falling back to the software one.
    static std::unique_ptr<SdlOutput> openWindow(const WindowRequest& request,
                                                 RendererChoice choice, std::string& error);
    // No window system needed. Auto means the software renderer.
    static std::unique_ptr<SdlOutput> openHeadless(int width, int height, RendererChoice choice,
                                                   std::string& error);

    SdlRenderer& renderer() { return *renderer_; }
    SDL_Window* window() const { return window_; }
    bool isHeadless() const { return headless_; }

    // The renderer's output in pixels (the window's drawable area).
    Size outputSize() const;
    // Shows a picture of shape `shape` as large as it fits, centred, bars
    // around it; returns the frame's size in output pixels. The view mapping
    // only means something for a window.
    Size fitView(Size shape);
    const ViewMapping& viewMapping() const { return mapping_; }
    // Window only, while the window opens: once the window system tells the
    // size of the window's frame (title bar, borders), a window that would
    // reach off the display is made smaller. true when that is settled.
    bool fitFrameOnDisplay();
    // Window only: desktop fullscreen on or off.
    void setFullscreen(bool on);
    bool isFullscreen() const;

  private:
    SdlOutput() = default;
    bool attachRenderer(SDL_Renderer* renderer, int width, int height, std::string& error);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool headless_ = false;
    bool videoInitialised_ = false;
    ViewMapping mapping_;
    WindowRequest request_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
