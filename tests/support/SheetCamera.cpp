/*
 * Runs the shared director over a headless shell session and saves what it draws as pictures.
 * open() has to succeed before run(), shoot() or shootRegion(), because it opens the session and
 * only then sets the design width and search paths. run() advances the scene, and both shots draw
 * it again before taking pixels. Failures go to stderr with a false result, successes to stdout.
 */
#include "SheetCamera.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <vector>

#include "app/SearchPaths.h"
#include "engine/io/FileUtils.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"

namespace {

engine::ShellOptions headless(int width, int height) {
    engine::ShellOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    return options;
}

}  // namespace

SheetCamera::SheetCamera(int width, int height, const std::string& resourceRoot, float designWidth)
    : options_(headless(width, height)),
      session_(options_, resourceRoot),
      designWidth_(designWidth) {}

SheetCamera::~SheetCamera() {
    // open_ is set only once the session has opened, so a failed or skipped open() leaves nothing
    // to undo here.
    if (open_) {
        engine::Director::instance().reset();
        session_.close();
    }
}

bool SheetCamera::open() {
    std::string error;
    if (!session_.open(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    open_ = true;
    engine::Director::instance().setDesignResolutionFixedWidth(designWidth_);
    engine::FileUtils::instance().setSearchPaths(
        std::vector<std::string>(kSearchPaths.begin(), kSearchPaths.end()));
    return true;
}

void SheetCamera::run(float seconds) {
    // Steps whole frames, so a fraction rounds up: 0.02 s runs two frames, at t = 0 and t = 1/60.
    // Zero or negative seconds run none.
    for (float t = 0; t < seconds; t += kFrame) {
        engine::Director::instance().mainLoop(kFrame, false);
    }
}

bool SheetCamera::shoot(const std::string& path) {
    engine::Director::instance().drawScene();
    std::string error;
    if (!session_.renderer().saveScreenshot(path, error)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

bool SheetCamera::shootRegion(int x, int y, int width, int height, const std::string& path) {
    engine::Director::instance().drawScene();
    SDL_Surface* frame = session_.renderer().readPixels();
    if (frame == nullptr) {
        std::fprintf(stderr, "%s: cannot read the frame: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    SDL_Rect region{x, y, width, height};
    // The blit clips the region to the frame while the picture keeps its full size: with a
    // 480-pixel-wide frame, x = 400 and width = 100 copy 80 columns and leave the last 20 black.
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    const bool saved = part != nullptr && SDL_BlitSurface(frame, &region, part, nullptr) == 0 &&
                       IMG_SavePNG(part, path.c_str()) == 0;
    // Freed before the result is checked, so both outcomes release the surfaces; SDL_FreeSurface
    // accepts the null left by a failed creation.
    SDL_FreeSurface(part);
    SDL_FreeSurface(frame);
    if (!saved) {
        std::fprintf(stderr, "%s: cannot save the picture\n", path.c_str());
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}
