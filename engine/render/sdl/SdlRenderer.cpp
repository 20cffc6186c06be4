#include "engine/render/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FrameTrace.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/sdl/SdlFontBackend.h"

namespace engine {

namespace {

constexpr float kRadToDeg = 57.2957795f;
constexpr float kSkewTolerance = 1e-3f;   // |cos| of the angle between the picture's axes
constexpr float kAngleTolerance = 1e-3f;  // degrees treated as no rotation
constexpr float kSizeTolerance = 1e-2f;   // pixels treated as the picture's own size

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_FPoint sub(SDL_FPoint a, SDL_FPoint b) {
    return {a.x - b.x, a.y - b.y};
}
SDL_FPoint add(SDL_FPoint a, SDL_FPoint b) {
    return {a.x + b.x, a.y + b.y};
}

// Vertex colour for a modulated picture (premultiplied when the texture is).
SDL_Color vertexColor(Color3B c, uint8_t opacity, bool premultiplied) {
    if (!premultiplied) {
        return SDL_Color{c.r, c.g, c.b, opacity};
    }
    auto mul = [&](uint8_t v) { return static_cast<uint8_t>((v * opacity + 127) / 255); };
    return SDL_Color{mul(c.r), mul(c.g), mul(c.b), opacity};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        driver_ = info.name;
    }
    blend_ = std::make_unique<BlendSupport>(renderer_);
    compositor_ = std::make_unique<TransitionCompositor>(renderer_, *blend_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    dropTargets();
    if (fonts_ != nullptr) {
        fonts_->attach(nullptr);
    }
    compositor_.reset();
    blend_.reset();  // textures still held elsewhere are freed with the renderer
    SDL_DestroyRenderer(renderer_);
}

SDL_FPoint SdlRenderer::toPixels(Point world) const {
    return SDL_FPoint{world.x * scale_, static_cast<float>(height_) - world.y * scale_};
}

SDL_FPoint SdlRenderer::toPixels(const AffineTransform& t, Point local) const {
    return toPixels(t.apply(local));
}

void SdlRenderer::dropTargets() {
    for (SDL_Texture*& target : targets_) {
        if (target != nullptr) {
            SDL_DestroyTexture(target);
            target = nullptr;
        }
    }
}

void SdlRenderer::setDrawArea(const SDL_Rect& area, Color4B backdrop) {
    flushStrokes();
    width_ = std::max(1, area.w);
    height_ = std::max(1, area.h);
    dropTargets();  // transition targets are frame-sized
    backdrop_ = backdrop;
    hasArea_ = true;
    SDL_RenderSetViewport(renderer_, &area);
}

void SdlRenderer::clearOutput(Color4F clear) {
    if (!hasArea_ || SDL_GetRenderTarget(renderer_) != nullptr) {
        SDL_SetRenderDrawColor(renderer_, toByte(clear.r), toByte(clear.g), toByte(clear.b),
                               toByte(clear.a));
        SDL_RenderClear(renderer_);
        return;
    }
    // Clearing ignores the viewport: the bars first, then the frame's area.
    SDL_SetRenderDrawColor(renderer_, backdrop_.r, backdrop_.g, backdrop_.b, backdrop_.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, toByte(clear.r), toByte(clear.g), toByte(clear.b),
                           toByte(clear.a));
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::beginFrame(Color4F clear, float viewScale) {
    scale_ = viewScale;
    clear_ = clear;
    clearOutput(clear);
}

void SdlRenderer::endFrame() {
    flushStrokes();
    if (!drewTransition_) {
        dropTargets();  // two frames' worth of pixels, until the next transition
    }
    drewTransition_ = false;
    if (present_) {
        FrameTrace::PhaseTimer timer;
        SDL_RenderPresent(renderer_);
        timer.lap(FrameTrace::Phase::Present);
        FrameTrace::instance().presented();
    } else {
        SDL_RenderFlush(renderer_);  // SDL would otherwise keep queueing frames
    }
}

void SdlRenderer::drawSprite(const SpriteQuad& quad, const AffineTransform& nodeToWorld) {
    flushStrokes();
    const Rect& rect = quad.source;
    float w = rect.size.width;
    float h = rect.size.height;
    if (w <= 0 || h <= 0) {
        return;
    }
    Texture* texture = quad.texture;
    if (texture == nullptr) {
        fillQuad(Rect(0, 0, w, h), nodeToWorld, Color4B(quad.color, quad.opacity));
        return;
    }
    if (texture->isPending()) {
        texture->finishLoad();  // waits for its decode if it is not done yet
    }
    auto* handle = static_cast<SDL_Texture*>(texture->backendHandle());
    if (handle == nullptr || quad.opacity == 0) {
        return;
    }
    // The picture's top-left, top-right and bottom-left corners in node space.
    float left = quad.flipX ? w : 0;
    float right = quad.flipX ? 0 : w;
    float top = quad.flipY ? 0 : h;
    float bottom = quad.flipY ? h : 0;
    Corners corners{toPixels(nodeToWorld, Point(left, top)),
                    toPixels(nodeToWorld, Point(right, top)),
                    toPixels(nodeToWorld, Point(left, bottom))};
    SDL_Rect src{static_cast<int>(std::lround(rect.origin.x)),
                 static_cast<int>(std::lround(rect.origin.y)), static_cast<int>(std::lround(w)),
                 static_cast<int>(std::lround(h))};
    if (texture->isTrimmed() && !toKeptPart(*texture, src, corners)) {
        lastPath_ = Path::None;
        return;
    }
    drawPicture(handle, src, corners, quad.color, quad.opacity);
}

// A trimmed picture's handle holds only its kept rectangle: the quad shrinks
// to the part of `src` in it (the rest is clear) and `src` moves into the
// handle's pixels. Corners are the picture's `src` corners in pixels, so
// the part lands exactly where it lies in the whole quad. false: nothing
// of `src` is kept.
bool SdlRenderer::toKeptPart(const Texture& texture, SDL_Rect& src, Corners& corners) const {
    // As SDL does, a source reaching past the picture shows the part inside it
    // stretched over the quad.
    const SDL_Rect whole{0, 0, texture.width(), texture.height()};
    if (!SDL_IntersectRect(&src, &whole, &src)) {
        return false;
    }
    Rect part;
    if (!texture.keptPart(Rect(static_cast<float>(src.x), static_cast<float>(src.y),
                               static_cast<float>(src.w), static_cast<float>(src.h)),
                          part)) {
        return false;
    }
    const SDL_FPoint across = sub(corners.topRight, corners.topLeft);
    const SDL_FPoint down = sub(corners.bottomLeft, corners.topLeft);
    const float sw = static_cast<float>(src.w);
    const float sh = static_cast<float>(src.h);
    // The pixel point (u, v) of `src` on the output; multiplied before the
    // division so that whole-pixel offsets of an unscaled quad stay exact.
    auto at = [&](float u, float v) {
        return SDL_FPoint{corners.topLeft.x + across.x * u / sw + down.x * v / sh,
                          corners.topLeft.y + across.y * u / sw + down.y * v / sh};
    };
    const float u0 = part.getMinX() - static_cast<float>(src.x);
    const float u1 = part.getMaxX() - static_cast<float>(src.x);
    const float v0 = part.getMinY() - static_cast<float>(src.y);
    const float v1 = part.getMaxY() - static_cast<float>(src.y);
    corners = Corners{at(u0, v0), at(u1, v0), at(u0, v1)};
    const Rect pixels = texture.inHandle(part);
    src = SDL_Rect{static_cast<int>(pixels.getMinX()), static_cast<int>(pixels.getMinY()),
                   static_cast<int>(pixels.size.width), static_cast<int>(pixels.size.height)};
    return true;
}

// A quad wholly off the output costs the software renderer a full
// transform and clip for nothing: such quads are not drawn.
bool SdlRenderer::outsideOutput(const Corners& corners) {
    SDL_FPoint bottomRight = add(corners.topRight, sub(corners.bottomLeft, corners.topLeft));
    const SDL_FPoint points[4] = {corners.topLeft, corners.topRight, corners.bottomLeft,
                                  bottomRight};
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const SDL_FPoint& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    bool outside = maxX <= 0 || maxY <= 0 || minX >= static_cast<float>(width_) ||
                   minY >= static_cast<float>(height_);
    if (outside) {
        lastPath_ = Path::Culled;
    }
    return outside;
}

// Draws `src` of `texture` so that its corners land on `corners`.
void SdlRenderer::drawPicture(SDL_Texture* texture, const SDL_Rect& src, const Corners& corners,
                              Color3B color, uint8_t opacity) {
    if (outsideOutput(corners)) {
        return;
    }
    SDL_FPoint across = sub(corners.topRight, corners.topLeft);
    SDL_FPoint down = sub(corners.bottomLeft, corners.topLeft);
    float w = std::hypot(across.x, across.y);
    float h = std::hypot(down.x, down.y);
    if (w < 1e-4f || h < 1e-4f) {
        lastPath_ = Path::None;
        return;
    }
    if (std::fabs(across.x * down.x + across.y * down.y) > kSkewTolerance * w * h) {
        drawSkewed(texture, src, corners, color, opacity);
        return;
    }
    // Screen y points down, so an unmirrored picture has a positive cross product.
    bool mirrored = across.x * down.y - across.y * down.x < 0;
    float angle = mirrored ? std::atan2(-across.y, -across.x) : std::atan2(across.y, across.x);
    angle *= kRadToDeg;
    SDL_FPoint centre{(corners.topRight.x + corners.bottomLeft.x) * 0.5f,
                      (corners.topRight.y + corners.bottomLeft.y) * 0.5f};
    SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    blend_->modulate(texture, color.r, color.g, color.b, opacity);
    if (!mirrored && std::fabs(angle) < kAngleTolerance) {
        if (std::fabs(w - src.w) < kSizeTolerance && std::fabs(h - src.h) < kSizeTolerance) {
            // Drawn at its own size: on whole pixels, so linear sampling
            // does not soften it,
            dst.x = std::round(dst.x);
            dst.y = std::round(dst.y);
            // and at exactly its size: SDL truncates a width a hair under
            // the picture's to one pixel less and scales the whole picture.
            dst.w = static_cast<float>(src.w);
            dst.h = static_cast<float>(src.h);
        }
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        lastPath_ = Path::Copy;
        return;
    }
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    lastPath_ = Path::CopyEx;
}

void SdlRenderer::drawSkewed(SDL_Texture* texture, const SDL_Rect& src, const Corners& corners,
                             Color3B color, uint8_t opacity) {
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) {
        return;
    }
    float u0 = static_cast<float>(src.x) / tw;
    float v0 = static_cast<float>(src.y) / th;
    float u1 = static_cast<float>(src.x + src.w) / tw;
    float v1 = static_cast<float>(src.y + src.h) / th;
    SDL_FPoint bottomRight = add(corners.topRight, sub(corners.bottomLeft, corners.topLeft));
    SDL_Color c = vertexColor(color, opacity, blend_->premultiplied());
    SDL_Vertex v[4] = {{corners.topLeft, c, {u0, v0}},
                       {corners.topRight, c, {u1, v0}},
                       {bottomRight, c, {u1, v1}},
                       {corners.bottomLeft, c, {u0, v1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, blend_->modeFor(texture, opacity));
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
    lastPath_ = Path::Geometry;
}

void SdlRenderer::drawColorRect(const Rect& local, const AffineTransform& nodeToWorld,
                                Color4B color) {
    flushStrokes();
    fillQuad(local, nodeToWorld, color);
}

void SdlRenderer::fillQuad(const Rect& local, const AffineTransform& t, Color4B color) {
    if (color.a == 0 || local.size.width <= 0 || local.size.height <= 0) {
        return;
    }
    SDL_FPoint p[4] = {toPixels(t, Point(local.getMinX(), local.getMaxY())),
                       toPixels(t, Point(local.getMaxX(), local.getMaxY())),
                       toPixels(t, Point(local.getMaxX(), local.getMinY())),
                       toPixels(t, Point(local.getMinX(), local.getMinY()))};
    if (outsideOutput(Corners{p[0], p[1], p[3]})) {
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    lastPath_ = Path::Solid;
    bool axisAligned = std::fabs(p[0].y - p[1].y) < 1e-3f && std::fabs(p[0].x - p[3].x) < 1e-3f;
    if (axisAligned) {
        float x0 = std::min(p[0].x, p[2].x);
        float y0 = std::min(p[0].y, p[2].y);
        SDL_FRect r{x0, y0, std::fabs(p[2].x - p[0].x), std::fabs(p[2].y - p[0].y)};
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    SDL_Color c{color.r, color.g, color.b, color.a};
    SDL_Vertex v[4] = {{p[0], c, {0, 0}}, {p[1], c, {0, 0}}, {p[2], c, {0, 0}}, {p[3], c, {0, 0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void SdlRenderer::drawLabel(const Label& label, const AffineTransform& nodeToWorld) {
    flushStrokes();
    SdlFontBackend::Image image;
    if (fonts_ == nullptr || label.getOpacity() == 0 || !fonts_->prepare(label, scale_, image)) {
        return;
    }
    const Rect& r = image.local;
    Corners corners{toPixels(nodeToWorld, Point(r.getMinX(), r.getMaxY())),
                    toPixels(nodeToWorld, Point(r.getMaxX(), r.getMaxY())),
                    toPixels(nodeToWorld, Point(r.getMinX(), r.getMinY()))};
    drawPicture(image.texture, image.source, corners, label.getColor(), label.getOpacity());
}

SDL_Texture* SdlRenderer::targetFor(int index) {
    if (targets_[index] == nullptr) {
        targets_[index] = blend_->createTarget(width_, height_);
    }
    return targets_[index];
}

void SdlRenderer::drawTransition(const TransitionFrame& transition,
                                 const std::function<void()>& drawOut,
                                 const std::function<void()>& drawIn) {
    flushStrokes();
    if (transition.isVeil()) {
        // One scene as it is under a veil: drawn straight onto the output,
        // which spares two window-sized pictures and a copy every frame.
        (transition.showsOut() ? drawOut : drawIn)();
        flushStrokes();
        compositor_->veil(transition.kind, transition.progress);
        return;
    }
    drewTransition_ = true;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    const Color4F clear = clear_;
    const std::function<void()>* scenes[2] = {&drawOut, &drawIn};
    for (int i = 0; i < 2; ++i) {
        SDL_Texture* target = targetFor(i);
        if (target == nullptr || SDL_SetRenderTarget(renderer_, target) != 0) {
            // No render targets: show the incoming scene as it is.
            SDL_SetRenderTarget(renderer_, previous);
            drawIn();
            flushStrokes();
            return;
        }
        if (!transition.shows(i)) {
            continue;  // not seen now: its target is not composed either
        }
        beginFrame(clear, scale_);
        (*scenes[i])();
        flushStrokes();
    }
    SDL_SetRenderTarget(renderer_, previous);
    compositor_->compose(transition.kind, transition.progress, targets_[0], targets_[1], width_,
                         height_);
}

void SdlRenderer::prepareStrokes() {
    SDL_Color c{drawColor_.r, drawColor_.g, drawColor_.b, drawColor_.a};
    strokes_.setStyle(std::max(1.0f, lineWidth_ * scale_), c);
}

void SdlRenderer::flushStrokes() {
    if (!strokes_.empty()) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        strokes_.flush(renderer_);
    }
}

void SdlRenderer::drawLine(Point a, Point b, const AffineTransform& nodeToWorld) {
    prepareStrokes();
    strokes_.addLine(toPixels(nodeToWorld, a), toPixels(nodeToWorld, b));
}

// An arc from angle 0 through `angleRad` (counter-clockwise in node space)
// in `segments` pieces, optionally closed with a line to the centre.
void SdlRenderer::drawCircle(Point centre, float radius, float angleRad, int segments,
                             bool lineToCentre, const AffineTransform& nodeToWorld) {
    if (segments <= 0) {
        return;
    }
    prepareStrokes();
    arc_.clear();
    for (int i = 0; i <= segments; ++i) {
        float a = angleRad * static_cast<float>(i) / static_cast<float>(segments);
        Point p(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
        arc_.push_back(toPixels(nodeToWorld, p));
    }
    if (lineToCentre) {
        arc_.push_back(toPixels(nodeToWorld, centre));
    }
    strokes_.addArc(arc_, toPixels(nodeToWorld, centre));
}

void SdlRenderer::drawQuadBezier(Point origin, Point control, Point dest, int segments,
                                 const AffineTransform& nodeToWorld) {
    if (segments <= 0) {
        return;
    }
    prepareStrokes();
    SDL_FPoint previous = toPixels(nodeToWorld, origin);
    for (int i = 1; i <= segments; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segments);
        float u = 1.0f - t;
        Point p = origin * (u * u) + control * (2.0f * u * t) + dest * (t * t);
        SDL_FPoint next = toPixels(nodeToWorld, p);
        strokes_.addLine(previous, next);
        previous = next;
    }
}

SDL_Surface* SdlRenderer::readPixels() {
    flushStrokes();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) != 0) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool SdlRenderer::saveScreenshot(const std::string& path, std::string& error) {
    bool present = present_;
    present_ = false;
    if (drawFrame_) {
        drawFrame_();
    }
    SDL_Surface* pixels = readPixels();
    present_ = present;
    if (present_) {
        SDL_RenderPresent(renderer_);
    }
    if (pixels == nullptr) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    // The window has no transparency: save the frame opaque.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(pixels);
    bool saved = rgb != nullptr && IMG_SavePNG(rgb, path.c_str()) == 0;
    if (!saved) {
        error = "cannot write '" + path + "': " + IMG_GetError();
    }
    SDL_FreeSurface(rgb);
    return saved;
}

}  // namespace engine
