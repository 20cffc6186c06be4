// Decoded pictures turned into ARGB8888 in their own memory give the very
// pixels SDL's conversion gives; kinds it does not handle are left alone.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "PlatformFixture.h"
#include "engine/render/sdl/ArgbInPlace.h"

using engine::ArgbInPlace;

namespace {

struct Kind {
    const char* name;
    Uint32 format;  // of the surface saved as PNG
    bool taken;
};

const Kind kKinds[] = {
    {"RGBA", SDL_PIXELFORMAT_RGBA32, true},
    {"RGB, odd width (padded rows)", SDL_PIXELFORMAT_RGB24, true},
    {"palette", SDL_PIXELFORMAT_INDEX8, false},
};

// A picture of the kind, 37 x 23, with a colour and alpha of its own for
// every pixel (a palette picture: a few colours).
bool writeKind(const std::string& path, Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            uint8_t* p = row + x * 4;
            p[0] = static_cast<uint8_t>(x * 7);
            p[1] = static_cast<uint8_t>(y * 11);
            p[2] = static_cast<uint8_t>(x * y);
            p[3] = static_cast<uint8_t>(255 - x * 3);
        }
    }
    SDL_Surface* saved = SDL_ConvertSurfaceFormat(s, format, 0);
    SDL_FreeSurface(s);
    bool ok = saved != nullptr && IMG_SavePNG(saved, path.c_str()) == 0;
    SDL_FreeSurface(saved);
    return ok;
}

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) {
        return false;
    }
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                        static_cast<const uint8_t*>(b->pixels) + y * b->pitch,
                        static_cast<size_t>(a->w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

TEST(ArgbInPlaceTest, DecodedPicturesBecomeTheSameArgbPixelsInTheirOwnMemory) {
    platformtest::TempDir dir;
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const std::string path = dir.file("kind.png");
        ASSERT_TRUE(writeKind(path, kind.format)) << IMG_GetError();
        SDL_Surface* reference = IMG_Load(path.c_str());
        ASSERT_NE(reference, nullptr);
        SDL_Surface* expected = SDL_ConvertSurfaceFormat(reference, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(reference);

        SDL_Surface* decoded = IMG_Load(path.c_str());
        ASSERT_NE(decoded, nullptr);
        void* memory = decoded->pixels;
        SDL_Surface* argb = ArgbInPlace::take(decoded);
        EXPECT_EQ(argb != nullptr, kind.taken);
        if (argb != nullptr) {
            EXPECT_TRUE(samePixels(argb, expected));
            if (kind.format == SDL_PIXELFORMAT_RGBA32) {
                EXPECT_EQ(argb->pixels, memory);  // no second copy
            }
        } else {
            EXPECT_EQ(decoded->pixels, memory);  // untouched: still converts as before
        }
        SDL_FreeSurface(decoded);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(expected);
    }
}

}  // namespace
