#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/sdl/BlendSupport.h"
#include "engine/render/sdl/StrokeBatch.h"
#include "engine/render/sdl/TransitionCompositor.h"

namespace engine {

class SdlFontBackend;
class Texture;

// The renderer on an SDL_Renderer (OpenGL / OpenGL ES 2 or SDL's software
// renderer). Design points map to window pixels through the frame's view
// scale (given to beginFrame), y flipped. Each sprite's world transform is decomposed: without
// skew it is one SDL_RenderCopyExF (rotation, per-axis scale, flips), or a
// plain SDL_RenderCopyF when it is not rotated; with skew the quad goes
// through SDL_RenderGeometry, which is several times slower on the software
// renderer.
class SdlRenderer : public Renderer {
  public:
    // Takes ownership of `renderer`, whose output is width x height pixels.
    SdlRenderer(SDL_Renderer* renderer, int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame(Color4F clear, float viewScale) override;
    void endFrame() override;
    void drawSprite(const SpriteQuad& quad, const AffineTransform& nodeToWorld) override;
    void drawColorRect(const Rect& local, const AffineTransform& nodeToWorld,
                       Color4B color) override;
    void drawLabel(const Label& label, const AffineTransform& nodeToWorld) override;
    void drawTransition(const TransitionFrame& transition, const std::function<void()>& drawOut,
                        const std::function<void()>& drawIn) override;
    void setLineWidth(float width) override { lineWidth_ = width; }
    void setDrawColor(Color4B color) override { drawColor_ = color; }
    void drawLine(Point a, Point b, const AffineTransform& nodeToWorld) override;
    void drawCircle(Point centre, float radius, float angleRad, int segments, bool lineToCentre,
                    const AffineTransform& nodeToWorld) override;
    void drawQuadBezier(Point origin, Point control, Point dest, int segments,
                        const AffineTransform& nodeToWorld) override;

    SDL_Renderer* sdl() const { return renderer_; }
    const BlendSupport& blend() const { return *blend_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& driverName() const { return driver_; }
    // Labels are drawn through this (not owned); none: labels draw nothing.
    void setFontBackend(SdlFontBackend* fonts) { fonts_ = fonts; }
    // false: endFrame does not present (headless surfaces, screenshots).
    void setPresentOnEndFrame(bool present) { present_ = present; }
    // Whether the two frame-sized targets transitions are drawn through are
    // held; they are let go at the first frame drawn without a transition.
    bool holdsTransitionTargets() const { return targets_[0] != nullptr || targets_[1] != nullptr; }
    // Draws the frame into `area` of the output (pixels, top-left origin)
    // and fills the rest with `backdrop`; the frame is `area`'s size from
    // then on (a window that changed size or shape).
    void setDrawArea(const SDL_Rect& area, Color4B backdrop);

    // What saveScreenshot draws: a whole frame through this renderer (the
    // shell session gives the director's drawScene).
    void setFrameSource(std::function<void()> drawFrame) { drawFrame_ = std::move(drawFrame); }
    // Draws a frame from the frame source and saves it as a PNG of the
    // output size; false and `error` on failure.
    bool saveScreenshot(const std::string& path, std::string& error);
    // The pixels now in the output (after a frame was drawn), ARGB8888.
    SDL_Surface* readPixels();

    // How the last sprite was drawn (tests and measurements); Culled: it lay
    // wholly outside the output and was not drawn.
    enum class Path { None, Copy, CopyEx, Geometry, Solid, Culled };
    Path lastPath() const { return lastPath_; }

  private:
    struct Corners {
        SDL_FPoint topLeft, topRight, bottomLeft;  // of the picture, in pixels
    };

    SDL_FPoint toPixels(Point world) const;
    bool outsideOutput(const Corners& corners);
    bool toKeptPart(const Texture& texture, SDL_Rect& src, Corners& corners) const;
    SDL_FPoint toPixels(const AffineTransform& nodeToWorld, Point local) const;
    void drawPicture(SDL_Texture* texture, const SDL_Rect& src, const Corners& corners,
                     Color3B color, uint8_t opacity);
    void drawSkewed(SDL_Texture* texture, const SDL_Rect& src, const Corners& corners,
                    Color3B color, uint8_t opacity);
    void fillQuad(const Rect& local, const AffineTransform& nodeToWorld, Color4B color);
    void prepareStrokes();
    void flushStrokes();
    SDL_Texture* targetFor(int index);
    void dropTargets();
    void clearOutput(Color4F clear);

    SDL_Renderer* renderer_;
    int width_;
    int height_;
    std::string driver_;
    std::unique_ptr<BlendSupport> blend_;
    std::unique_ptr<TransitionCompositor> compositor_;
    SdlFontBackend* fonts_ = nullptr;
    StrokeBatch strokes_;
    SDL_Texture* targets_[2] = {nullptr, nullptr};
    float scale_ = 1;
    Color4F clear_;
    std::function<void()> drawFrame_;
    float lineWidth_ = 1;
    Color4B drawColor_;
    bool present_ = true;
    bool drewTransition_ = false;  // in the frame being drawn
    bool hasArea_ = false;
    Color4B backdrop_{0, 0, 0, 255};
    Path lastPath_ = Path::None;
    std::vector<SDL_FPoint> arc_;
};

}  // namespace engine
