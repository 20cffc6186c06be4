/*
 * Turns the command line into a ShellOptions, walking the arguments once from left to right.
 * Parser holds the position and a reference to the caller's error text; parseOne handles the
 * option at that position and moves past its value if it takes one. The first bad option ends the
 * walk with a message set and no options returned. When an option is repeated, the last one wins.
 */
#include "engine/platform/sdl/ShellOptions.h"

#include <charconv>

namespace engine {

namespace {

// Accepts decimal digits only, and the whole text must be used up: "12a" stops before its end,
// while "-1", "+1", " 1" and an empty text do not parse. A number too large for 64 bits fails
// through ec.
bool parseUnsigned(const std::string& text, uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Splits at the first x, so "480x800" gives 480 and 800, while "480x800x2" fails because "800x2"
// is not a number. Each side must be within 16..8192, which also keeps the casts to int lossless.
// The outputs are written only on success.
bool parseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return false;
    }
    uint64_t w = 0;
    uint64_t h = 0;
    if (!parseUnsigned(text.substr(0, x), w) || !parseUnsigned(text.substr(x + 1), h)) {
        return false;
    }
    if (w < 16 || h < 16 || w > 8192 || h > 8192) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

struct Parser {
    int argc;
    char** argv;
    int index = 1;
    std::string& error;

    // Leaves index on the value, not after it; the loop in parse() then steps to the next option.
    // The value is taken as it stands, so "-" reaches --script unchanged.
    bool takeValue(const char* option, std::string& value) {
        if (index + 1 >= argc) {
            error = std::string("option ") + option + " needs a value";
            return false;
        }
        value = argv[++index];
        return true;
    }

    bool parseOne(ShellOptions& o) {
        std::string arg = argv[index];
        std::string value;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--draw-every-frame") {
            o.drawEveryFrame = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--script") {
            return takeValue("--script", o.script);
        } else if (arg == "--resources") {
            return takeValue("--resources", o.resources);
        } else if (arg == "--size") {
            if (!takeValue("--size", value)) {
                return false;
            }
            if (!parseSize(value, o.width, o.height)) {
                error = "bad --size '" + value + "' (expected WxH, e.g. 480x800)";
                return false;
            }
            // Tells an explicit 480x800 apart from the same default values.
            o.sizeGiven = true;
        } else if (arg == "--seed") {
            uint64_t seed = 0;
            if (!takeValue("--seed", value)) {
                return false;
            }
            // Parsed as 64 bits so that 4294967296 is still read as a number and refused here,
            // instead of wrapping to 0 in the cast.
            if (!parseUnsigned(value, seed) || seed > UINT32_MAX) {
                error = "bad --seed '" + value + "' (expected 0..4294967295)";
                return false;
            }
            o.seed = static_cast<uint32_t>(seed);
        } else if (arg == "--lang") {
            if (!takeValue("--lang", value)) {
                return false;
            }
            if (value != "ja" && value != "en") {
                error = "bad --lang '" + value + "' (expected ja or en)";
                return false;
            }
            o.language = value;
        } else if (arg == "--renderer") {
            if (!takeValue("--renderer", value)) {
                return false;
            }
            if (value == "software") {
                o.renderer = RendererChoice::Software;
            } else if (value == "opengl") {
                o.renderer = RendererChoice::OpenGL;
            } else {
                error = "bad --renderer '" + value + "' (expected software or opengl)";
                return false;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
        return true;
    }
};

}  // namespace

std::optional<ShellOptions> ShellOptions::parse(int argc, char** argv, std::string& error) {
    ShellOptions options;
    Parser parser{argc, argv, 1, error};
    // Starts at 1 because argv[0] is the program. --help and --version do not stop the loop, so a
    // bad option after them still fails the parse.
    for (; parser.index < argc; ++parser.index) {
        if (!parser.parseOne(options)) {
            return std::nullopt;
        }
    }
    return options;
}

const char* ShellOptions::usage() {
    return "  --fullscreen               start in fullscreen (F11 switches at any time)\n"
           "  --size WxH                 window size in pixels (default: fits the screen)\n"
           "  --lang ja|en               override the system language\n"
           "  --headless                 run without a window in virtual time (needs --script)\n"
           "  --script FILE|-            execute a script (one command a line)\n"
           "  --seed N                   make every random source deterministic\n"
           "  --resources DIR            packaged-assets root\n"
           "  --renderer software|opengl force a renderer\n"
           "  --draw-every-frame         headless: draw every frame\n";
}

}  // namespace engine
