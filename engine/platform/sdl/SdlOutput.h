#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/platform/sdl/ShellOptions.h"

namespace engine {

class SdlRenderer;

// Where frames go: a real window, or (headless) an offscreen surface drawn
// by SDL's software renderer, or a hidden window of SDL's offscreen video
// driver drawn by OpenGL through EGL. Owns the window or surface and the
// renderer on it.
class SdlOutput {
  public:
    ~SdlOutput();
    SdlOutput(const SdlOutput&) = delete;
    SdlOutput& operator=(const SdlOutput&) = delete;

    // A visible window; Auto picks the accelerated renderer, falling back to
    // the software one.
    static std::unique_ptr<SdlOutput> openWindow(const std::string& title, int width, int height,
                                                 RendererChoice choice, std::string& error);
    // No window system needed. Auto means the software renderer.
    static std::unique_ptr<SdlOutput> openHeadless(int width, int height, RendererChoice choice,
                                                   std::string& error);

    SdlRenderer& renderer() { return *renderer_; }
    SDL_Window* window() const { return window_; }
    bool isHeadless() const { return headless_; }

  private:
    SdlOutput() = default;
    bool attachRenderer(SDL_Renderer* renderer, int width, int height, std::string& error);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool headless_ = false;
    bool videoInitialised_ = false;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
