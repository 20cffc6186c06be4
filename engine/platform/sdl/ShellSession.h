#pragma once

#include <memory>
#include <string>

#include "engine/core/Size.h"
#include "engine/platform/sdl/ShellOptions.h"

namespace engine {

class SdlFontBackend;
class SdlImageLoader;
class SdlOutput;
class SdlRenderer;

// Everything a shell sets up before the application launches and tears
// down after it: SDL, the output and its renderer, pictures, fonts, audio,
// the resource root, the random seed and the language override. The engine
// singletons (director, texture cache, label fonts, audio engine) are wired
// to the SDL backends while the session is open.
class ShellSession {
  public:
    ShellSession(const ShellOptions& options, std::string resourceRoot);
    ~ShellSession();
    ShellSession(const ShellSession&) = delete;
    ShellSession& operator=(const ShellSession&) = delete;

    bool open(std::string& error);
    void close();

    SdlOutput& output() { return *output_; }
    SdlRenderer& renderer();
    const ShellOptions& options() const { return options_; }
    // The frame (pixels) the game is laid out for: its shape is the
    // layout's until relayoutFor changes it.
    Size layoutFrame() const { return layout_; }
    // Lays the game out for a window of `window` pixels (headless: a
    // pretended window; the view is fitted into the fixed output): the
    // director takes the new frame and the scenes place their content again.
    void relayoutFor(Size window);

  private:
    void applyOptions();
    void installAudio();

    ShellOptions options_;
    std::string root_;
    Size layout_;
    bool sdlStarted_ = false;
    std::unique_ptr<SdlOutput> output_;
    std::unique_ptr<SdlImageLoader> images_;
    std::unique_ptr<SdlFontBackend> fonts_;
};

}  // namespace engine
