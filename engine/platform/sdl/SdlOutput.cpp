#include "engine/platform/sdl/SdlOutput.h"

#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

namespace {

SDL_Renderer* createRenderer(SDL_Window* window, RendererChoice choice) {
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE;
    if (choice == RendererChoice::Software) {
        return SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_SOFTWARE);
    }
    if (choice == RendererChoice::OpenGL) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        return SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED);
    return renderer != nullptr ? renderer
                               : SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_SOFTWARE);
}

}  // namespace

SdlOutput::~SdlOutput() {
    renderer_.reset();
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
    if (videoInitialised_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlOutput::attachRenderer(SDL_Renderer* renderer, int width, int height, std::string& error) {
    if (renderer == nullptr) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(renderer, width, height);
    return true;
}

std::unique_ptr<SdlOutput> SdlOutput::openWindow(const std::string& title, int width, int height,
                                                 RendererChoice choice, std::string& error) {
    std::unique_ptr<SdlOutput> out(new SdlOutput());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    out->videoInitialised_ = true;
    out->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    width, height, SDL_WINDOW_SHOWN);
    if (out->window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    if (!out->attachRenderer(createRenderer(out->window_, choice), width, height, error)) {
        return nullptr;
    }
    return out;
}

std::unique_ptr<SdlOutput> SdlOutput::openHeadless(int width, int height, RendererChoice choice,
                                                   std::string& error) {
    std::unique_ptr<SdlOutput> out(new SdlOutput());
    out->headless_ = true;
    if (choice == RendererChoice::OpenGL) {
        // SDL's offscreen video driver gives OpenGL through EGL with no X server.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot start the offscreen video driver: ") + SDL_GetError();
            return nullptr;
        }
        out->videoInitialised_ = true;
        out->window_ = SDL_CreateWindow("Sunnyward", 0, 0, width, height,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (out->window_ == nullptr) {
            error = std::string("cannot open an offscreen window: ") + SDL_GetError();
            return nullptr;
        }
        SDL_Renderer* gl = createRenderer(out->window_, RendererChoice::OpenGL);
        if (!out->attachRenderer(gl, width, height, error)) {
            return nullptr;
        }
        out->renderer_->setPresentOnEndFrame(false);
        return out;
    }
    out->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out->surface_ == nullptr) {
        error = std::string("cannot make the offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    if (!out->attachRenderer(SDL_CreateSoftwareRenderer(out->surface_), width, height, error)) {
        return nullptr;
    }
    out->renderer_->setPresentOnEndFrame(false);
    return out;
}

}  // namespace engine
