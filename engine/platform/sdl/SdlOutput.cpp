/*
 * Opens and owns the place where frames are drawn, and works out where the game's picture sits in
 * it. The two open functions build an object step by step; when a step fails they return null, and
 * the destructor releases whatever had been created by then. A real window is sized before its
 * frame is known, so fitFrameOnDisplay corrects it once the window system reports the borders.
 * After any change of output size, fitView must run again, because it sets both the renderer's
 * draw area and the mapping that input positions are converted with.
 */
#include "engine/platform/sdl/SdlOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/platform/ViewFit.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

namespace {

// May return null, with the reason left in SDL_GetError for attachRenderer to report. Only the
// automatic choice falls back to software; an explicit choice that fails stays a failure.
SDL_Renderer* createRenderer(SDL_Window* window, RendererChoice choice) {
    // Asked for on every path, so that the renderer can draw into textures as well as to its
    // output.
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE;
    if (choice == RendererChoice::Software) {
        return SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_SOFTWARE);
    }
    if (choice == RendererChoice::OpenGL) {
        // The hint has to be set before the renderer is created, since SDL reads it when it picks
        // a driver.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        return SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED);
    if (renderer != nullptr) {
        return renderer;
    }
    Log::warn(Log::defaultTag(), "renderer: no accelerated renderer (%s); using the software one",
              SDL_GetError());
    return SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_SOFTWARE);
}

// The size to open a window at: exact when asked for, else the largest size
// of the requested shape inside the usable area of the first display, less
// the window's frame (title bar and borders) when it is known.
Size windowSizeFor(const WindowRequest& request, Size frame) {
    Size wanted(static_cast<float>(request.width), static_cast<float>(request.height));
    SDL_Rect usable;
    // When the display's usable area cannot be read, the requested size is used unchanged.
    if (request.exactSize || SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return wanted;
    }
    return ViewFit::windowSize(wanted, Size(static_cast<float>(usable.w) - frame.width,
                                            static_cast<float>(usable.h) - frame.height));
}

// The bars beside a picture narrower or wider than the window.
constexpr Color4B kBackdrop{40, 44, 52, 255};

}  // namespace

// Meant to be called again until it returns true. Outputs whose size must not be adjusted
// (headless, exact or fullscreen) count as settled at once.
bool SdlOutput::fitFrameOnDisplay() {
    if (window_ == nullptr || headless_ || request_.exactSize || request_.fullscreen) {
        return true;
    }
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) {
        return true;  // this window system never tells
    }
    // A frame with no borders at all is taken as one that has not been reported yet, so the caller
    // tries again.
    if (top + left + bottom + right == 0) {
        return false;  // not known yet
    }
    // For 480x800 on a usable 1280x720 with borders of 2 left, right and bottom and 30 on top,
    // 1276x688 remains; that allows 137 steps of 3x5, a window of 411x685.
    Size fitted = windowSizeFor(
        request_, Size(static_cast<float>(left + right), static_cast<float>(top + bottom)));
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // A window that already fits is left alone, and so is its position.
    if (fitted.width < static_cast<float>(w) || fitted.height < static_cast<float>(h)) {
        SDL_SetWindowSize(window_, static_cast<int>(fitted.width), static_cast<int>(fitted.height));
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            // Centre the whole frame, not only the drawing area inside it.
            int outerW = static_cast<int>(fitted.width) + left + right;
            int outerH = static_cast<int>(fitted.height) + top + bottom;
            // SDL positions the drawing area, not the frame, so the left and top borders are added
            // back. In the example above the outer size is 415x717, and the window goes to x 432 +
            // 2 = 434 and y 1 + 30 = 31.
            SDL_SetWindowPosition(window_, usable.x + (usable.w - outerW) / 2 + left,
                                  usable.y + (usable.h - outerH) / 2 + top);
        }
    }
    return true;
}

SdlOutput::~SdlOutput() {
    // The renderer goes before the window or surface it draws on, and the video system is shut
    // down last.
    renderer_.reset();
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
    // Set only after a successful start, so each SDL_InitSubSystem is matched by exactly one quit.
    if (videoInitialised_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlOutput::attachRenderer(SDL_Renderer* renderer, int width, int height, std::string& error) {
    // The error text is SDL's latest, so no other SDL call should come between creating the
    // renderer and this check.
    if (renderer == nullptr) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(renderer, width, height);
    return true;
}

std::unique_ptr<SdlOutput> SdlOutput::openWindow(const WindowRequest& request,
                                                 RendererChoice choice, std::string& error) {
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<SdlOutput> out(new SdlOutput());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    out->videoInitialised_ = true;
    // Borders can only be measured on an existing window, so no frame size is passed yet.
    Size size = windowSizeFor(request, Size());
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (request.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    out->window_ =
        SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (out->window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Kept for fitFrameOnDisplay, which computes the size again from the original request.
    out->request_ = request;
    if (!out->attachRenderer(createRenderer(out->window_, choice), static_cast<int>(size.width),
                             static_cast<int>(size.height), error)) {
        return nullptr;
    }
    return out;
}

Size SdlOutput::outputSize() const {
    int w = 0;
    int h = 0;
    // If SDL gives no usable size, the renderer's own width and height stand in.
    if (SDL_GetRendererOutputSize(renderer_->sdl(), &w, &h) != 0 || w <= 0 || h <= 0) {
        return Size(static_cast<float>(renderer_->width()),
                    static_cast<float>(renderer_->height()));
    }
    return Size(static_cast<float>(w), static_cast<float>(h));
}

Size SdlOutput::fitView(Size shape) {
    Size output = outputSize();
    Rect placed = ViewFit::place(shape, output);
    // Rounded to whole pixels for drawing: a 480x800 shape in a 1000x800 output is placed at x
    // 260, with bars on both sides.
    SDL_Rect area{static_cast<int>(std::lround(placed.origin.x)),
                  static_cast<int>(std::lround(placed.origin.y)),
                  static_cast<int>(std::lround(placed.size.width)),
                  static_cast<int>(std::lround(placed.size.height))};
    renderer_->setDrawArea(area, kBackdrop);
    int windowW = 0;
    int windowH = 0;
    if (window_ != nullptr) {
        SDL_GetWindowSize(window_, &windowW, &windowH);
    }
    // Without a window both sizes are still 0; the floor of 1 keeps the divisions below valid.
    mapping_.windowWidth = static_cast<float>(std::max(1, windowW));
    mapping_.windowHeight = static_cast<float>(std::max(1, windowH));
    // An output 960 pixels wide over a window of 480 units gives 2 pixels per unit.
    mapping_.pixelsPerUnitX = output.width / mapping_.windowWidth;
    mapping_.pixelsPerUnitY = output.height / mapping_.windowHeight;
    // Taken from the rounded area, so that input lines up with the pixels actually drawn.
    mapping_.viewOrigin = Point(static_cast<float>(area.x), static_cast<float>(area.y));
    return placed.size;
}

void SdlOutput::setFullscreen(bool on) {
    if (window_ != nullptr && !headless_) {
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

bool SdlOutput::isFullscreen() const {
    // The desktop fullscreen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test covers both
    // kinds of fullscreen.
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

std::unique_ptr<SdlOutput> SdlOutput::openHeadless(int width, int height, RendererChoice choice,
                                                   std::string& error) {
    std::unique_ptr<SdlOutput> out(new SdlOutput());
    out->headless_ = true;
    if (choice == RendererChoice::OpenGL) {
        // SDL's offscreen video driver gives OpenGL through EGL with no X server.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // SDL chooses its video driver during this call, so the hint must already be in place.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot start the offscreen video driver: ") + SDL_GetError();
            return nullptr;
        }
        out->videoInitialised_ = true;
        out->window_ = SDL_CreateWindow("offscreen", 0, 0, width, height,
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
    // This path needs neither a window nor the video system: window_ stays null and the destructor
    // frees just the surface.
    out->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out->surface_ == nullptr) {
        error = std::string("cannot make the offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    // createRenderer needs a window, so the software renderer is made directly on the surface. The
    // surface must outlive it.
    if (!out->attachRenderer(SDL_CreateSoftwareRenderer(out->surface_), width, height, error)) {
        return nullptr;
    }
    out->renderer_->setPresentOnEndFrame(false);
    return out;
}

}  // namespace engine
