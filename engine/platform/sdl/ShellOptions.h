#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Which SDL renderer a shell asks for. Auto: the accelerated renderer in a
// window, SDL's software renderer headless.
enum class RendererChoice { Auto, Software, OpenGL };

// The command-line options every shell understands.
//   --headless                 no window, virtual time, virtual-time audio
//   --script FILE|-            run a script (one command a line)
//   --size WxH                 window size in pixels (default: fits the
//                              display, 480x800 when it can; headless 480x800)
//   --fullscreen               start in desktop fullscreen (F11 toggles)
//   --seed N                   every random source deterministic
//   --lang ja|en               override the system language
//   --resources DIR            packaged-assets root
//   --renderer software|opengl force a renderer
//   --draw-every-frame         headless: draw every frame, not only for shots
//   --help, --version          print and leave
struct ShellOptions {
    bool headless = false;
    std::string script;
    int width = 480;
    int height = 800;
    bool sizeGiven = false;
    bool fullscreen = false;
    std::optional<uint32_t> seed;
    std::optional<std::string> language;
    std::string resources;
    RendererChoice renderer = RendererChoice::Auto;
    bool drawEveryFrame = false;
    bool help = false;
    bool version = false;

    // Parses argv; on a bad option returns nullopt and sets `error`.
    static std::optional<ShellOptions> parse(int argc, char** argv, std::string& error);
    // The option lines for --help, one option a line.
    static const char* usage();
};

}  // namespace engine
