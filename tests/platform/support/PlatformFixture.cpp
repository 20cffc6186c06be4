/*
 * Runs the engine without a display for tests, reads its frames back as pixels and collects its
 * log lines. A test writes pictures into the fixture's temporary folder, draws a frame, then looks
 * up single pixels in the returned vector by window or design coordinates. The director and the
 * log sink are global state, so one engine and one log capture should be alive at a time.
 */
#include "PlatformFixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "SampleAssets.h"
#include "engine/platform/Log.h"
#include "engine/platform/sdl/ShellSession.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"

namespace platformtest {

bool writePng(const std::string& path, int w, int h, const std::function<Rgba(int, int)>& paint) {
    return sample::writePicture(path, w, h, [&paint](float x, float y) {
        const Rgba c = paint(static_cast<int>(x), static_cast<int>(y));
        return sample::Rgba{c.r, c.g, c.b, c.a};
    });
}

HeadlessEngine::HeadlessEngine(engine::RendererChoice choice, int width, int height)
    : width_(width), height_(height) {
    // SDL reads these when its subsystems start, so they must be set before the session opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::ShellOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    options.renderer = choice;
    // The director outlives each fixture; resetting it keeps one test's scenes and settings out of
    // the next.
    engine::Director::instance().reset();
    session_ = std::make_unique<engine::ShellSession>(options, dir_.path());
    ok_ = session_->open(error_);
    engine::Director::instance().setDesignResolutionFixedWidth(480);
    engine::Director::instance().setClearColor(engine::Color4F(1, 1, 1, 1));
}

// Closes the session while the temporary folder still exists, since members are destroyed only
// after this body.
HeadlessEngine::~HeadlessEngine() {
    session_->close();
}

engine::SdlRenderer& HeadlessEngine::renderer() {
    return session_->renderer();
}

std::string HeadlessEngine::write(const std::string& name, int w, int h, Rgba fill) const {
    writePng(dir_.file(name), w, h, fill);
    return name;
}

// Returns an empty vector if the pixels cannot be read; at() then answers transparent black.
std::vector<Rgba> HeadlessEngine::frame() {
    engine::Director::instance().drawScene();
    std::vector<Rgba> pixels;
    SDL_Surface* s = renderer().readPixels();
    if (s == nullptr) {
        return pixels;
    }
    pixels.reserve(static_cast<size_t>(s->w * s->h));
    for (int y = 0; y < s->h; ++y) {
        // Rows are pitch bytes apart, which may be more than four times the width.
        auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            uint32_t v = row[x];  // ARGB8888
            // For example, 0xFF102030 gives r 0x10, g 0x20, b 0x30 and a 0xFF.
            pixels.push_back(Rgba{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                                  static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 24)});
        }
    }
    SDL_FreeSurface(s);
    return pixels;
}

Rgba HeadlessEngine::at(const std::vector<Rgba>& frame, int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || frame.empty()) {
        return Rgba{0, 0, 0, 0};
    }
    // Row-major index, valid only for a frame of this fixture's own width.
    return frame[static_cast<size_t>(y * width_ + x)];
}

Rgba HeadlessEngine::atWorld(const std::vector<Rgba>& frame, float x, float y) const {
    float scale = engine::Director::instance().getViewScale();
    // Flips y: with height 800 and scale 1, y 0.5 falls in row 799, while y 0 gives row 800,
    // outside the frame.
    return at(frame, static_cast<int>(std::floor(x * scale)),
              static_cast<int>(std::floor(height_ - y * scale)));
}

std::string rendererName(engine::RendererChoice choice) {
    return choice == engine::RendererChoice::OpenGL ? "OpenGL" : "Software";
}

bool near(Rgba a, Rgba b, int tolerance) {
    // Alpha is left out of the comparison.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string describe(Rgba c) {
    char text[48];
    std::snprintf(text, sizeof text, "(%d, %d, %d, %d)", c.r, c.g, c.b, c.a);
    return text;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the destructor has to remove it.
    engine::Log::setSink(
        [this](engine::Log::Priority, const std::string& tag, const std::string& message) {
            if (tag == engine::Log::defaultTag()) {
                lines_.push_back(message);
            }
        });
}

LogCapture::~LogCapture() {
    engine::Log::setSink({});
}

int LogCapture::count(const std::string& text) const {
    int n = 0;
    for (const std::string& line : lines_) {
        // A line counts once, however often the text occurs in it.
        n += line.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

}  // namespace platformtest
