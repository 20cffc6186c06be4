/*
 * Paints the sample's pictures and computes its tones from formulas. Each picture is a function
 * from a pixel centre to a colour, and writePicture calls it once per pixel before saving. The
 * round shapes turn their distance from the outline into alpha, which smooths their edges.
 * writeSampleAssets runs all the writers in turn and stops at the first that fails.
 */
#include "SampleAssets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace sample {

bool writePicture(const std::string& path, int w, int h,
                  const std::function<Rgba(float, float)>& shade) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) {
        return false;
    }
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, not w * 4, because SDL may pad them.
        auto* row = reinterpret_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            Rgba c = shade(x + 0.5f, y + 0.5f);
            uint8_t* p = row + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

namespace {

// Coverage of a disc edge: 1 inside, 0 outside, smooth over one pixel.
float edge(float distanceInside) {
    // Half a pixel inside gives 1, on the outline 0.5, half a pixel outside 0.
    return std::clamp(distanceInside + 0.5f, 0.0f, 1.0f);
}

uint8_t byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

Rgba sun(float x, float y) {
    float d = std::hypot(x - 60, y - 60);
    float a = edge(56 - d);
    bool rim = d > 46;
    return rim ? Rgba{240, 140, 40, byte(a * 255)} : Rgba{255, 214, 60, byte(a * 255)};
}

Rgba box(float x, float y) {
    bool border = x < 6 || y < 6 || x > 74 || y > 74;
    return border ? Rgba{40, 110, 60, 255} : Rgba{110, 200, 120, 255};
}

Rgba arrow(float x, float y) {
    // A right-pointing arrow: shaft and head, so turns and mirrors show.
    bool shaft = x < 40 && std::fabs(y - 20) < 7;
    // The head's half height shrinks from about 20 at x 40 to nothing at the tip, x 60.
    bool head = x >= 40 && std::fabs(y - 20) < (60 - x);
    return shaft || head ? Rgba{200, 50, 70, 255} : Rgba{0, 0, 0, 0};
}

Rgba cloud(float x, float y) {
    // Here d is 1 on the ellipse's outline; times 38 it becomes pixels along the short axis.
    float d = std::hypot((x - 80) / 78, (y - 40) / 38);
    return Rgba{255, 255, 255, byte(edge((1 - d) * 38) * 255)};
}

Rgba piece(float x, float y) {
    float d = std::hypot(x - 24, y - 24);
    return Rgba{120, 130, 150, byte(edge(22 - d) * 255)};
}

}  // namespace

bool writeTone(const std::string& path, double seconds, double hertz) {
    const int rate = 22050;
    int n = static_cast<int>(rate * seconds);
    std::vector<int16_t> pcm(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The last 0.02 seconds, 441 samples, ramp down towards zero so the tone doesn't end in a
        // click.
        double fade = std::min(1.0, (n - i) / (rate * 0.02));
        pcm[static_cast<size_t>(i)] =
            static_cast<int16_t>(9000 * fade * std::sin(2 * M_PI * hertz * i / rate));
    }
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<char*>(&v), 2); };
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // Counts the bytes after this field: 36 of header and two per sample, so 6650 for 3307
    // samples.
    u32(out, 36 + n * 2);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, rate);
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, n * 2);
    out.write(reinterpret_cast<const char*>(pcm.data()), n * 2);
    return static_cast<bool>(out);
}

bool writeSampleAssets(const std::string& dir) {
    std::error_code ec;
    // With an error code the call doesn't throw; a folder that couldn't be made shows up as a
    // failed write below.
    std::filesystem::create_directories(dir, ec);
    std::string d = dir + "/";
    return writePicture(d + "sun.png", 120, 120, sun) && writePicture(d + "box.png", 80, 80, box) &&
           writePicture(d + "arrow.png", 60, 40, arrow) &&
           writePicture(d + "cloud.png", 160, 80, cloud) &&
           writePicture(d + "piece.png", 48, 48, piece) && writeTone(d + "pop.wav", 0.15, 880) &&
           writeTone(d + "hum.wav", 2.0, 220);
}

}  // namespace sample
