#include "engine/render/sdl/TransitionCompositor.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transition.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kGridRows = 12;              // tiles and stripes across the window height
constexpr int kFlipStrips = 24;            // slices that approximate the perspective of a flip
constexpr float kJumpHeightShare = 0.25f;  // of the window width

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// The slide and move-in kinds ease out (fast start, gentle arrival).
float easeOut(float t) {
    return std::sqrt(clamp01(t));
}

// Height of a hop after `fraction` of a run of `jumps` hops.
float hop(float fraction, int jumps, float height) {
    float f = std::fmod(fraction * static_cast<float>(jumps), 1.0f);
    return height * 4.0f * f * (1.0f - f);
}

float dot(SDL_FPoint a, SDL_FPoint b) {
    return a.x * b.x + a.y * b.y;
}

// Keeps the part of a convex polygon where dot(p - origin, dir) >= k.
std::vector<SDL_FPoint> clipHalfPlane(const std::vector<SDL_FPoint>& poly, SDL_FPoint origin,
                                      SDL_FPoint dir, float k) {
    std::vector<SDL_FPoint> out;
    auto side = [&](SDL_FPoint p) {
        return dot(SDL_FPoint{p.x - origin.x, p.y - origin.y}, dir) - k;
    };
    for (size_t i = 0; i < poly.size(); ++i) {
        SDL_FPoint a = poly[i];
        SDL_FPoint b = poly[(i + 1) % poly.size()];
        float sa = side(a);
        float sb = side(b);
        if (sa >= 0) {
            out.push_back(a);
        }
        if ((sa >= 0) != (sb >= 0)) {
            float t = sa / (sa - sb);
            out.push_back(SDL_FPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

}  // namespace

TransitionCompositor::TransitionCompositor(SDL_Renderer* renderer, const BlendSupport& blend)
    : renderer_(renderer), blend_(blend) {}

void TransitionCompositor::compose(TransitionKind kind, float progress, SDL_Texture* out,
                                   SDL_Texture* in, int width, int height) {
    out_ = out;
    in_ = in;
    w_ = static_cast<float>(width);
    h_ = static_cast<float>(height);
    // Both pictures are opaque window-sized frames: copy, do not blend.
    for (SDL_Texture* t : {out, in}) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    float t = clamp01(progress);
    switch (kind) {
        case TransitionKind::RotoZoom:
            rotoZoom(t);
            break;
        case TransitionKind::JumpZoom:
            jumpZoom(t);
            break;
        case TransitionKind::MoveInLeft:
            moveIn(t, -w_, 0);
            break;
        case TransitionKind::MoveInRight:
            moveIn(t, w_, 0);
            break;
        case TransitionKind::MoveInBottom:
            moveIn(t, 0, h_);
            break;
        case TransitionKind::SlideInLeft:
            slideIn(t, -w_, 0);
            break;
        case TransitionKind::SlideInRight:
            slideIn(t, w_, 0);
            break;
        case TransitionKind::SlideInBottom:
            slideIn(t, 0, h_);
            break;
        case TransitionKind::SlideInTop:
            slideIn(t, 0, -h_);
            break;
        case TransitionKind::FlipX:
            flip(t, true);
            break;
        case TransitionKind::FlipY:
            flip(t, false);
            break;
        case TransitionKind::FadeWhite:
            fadeThrough(t, 255);
            break;
        case TransitionKind::FadeBlack:
            fadeThrough(t, 0);
            break;
        case TransitionKind::TileFadeTopRight:
            tiles(t, true);
            break;
        case TransitionKind::TileFadeBottomLeft:
            tiles(t, false);
            break;
        case TransitionKind::StripeFadeUp:
            stripes(t, true);
            break;
        case TransitionKind::StripeFadeDown:
            stripes(t, false);
            break;
        case TransitionKind::PageTurn:
            pageTurn(t);
            break;
        default:
            drawWhole(t < 1.0f ? out : in, 0, 0);
            break;
    }
}

// The outgoing scene spins away shrinking to nothing in the first half; the
// incoming one spins in growing from nothing in the second.
void TransitionCompositor::rotoZoom(float t) {
    if (t < 0.5f) {
        float u = t * 2.0f;
        drawTransformed(out_, 1.0f - u, 720.0f * u, 0, 0);
    } else {
        float u = t * 2.0f - 1.0f;
        drawTransformed(in_, u, -720.0f * u, 0, 0);
    }
}

// Quarters: the outgoing scene shrinks to half, hops away to the left; the
// incoming one hops in from the right at half size, then grows.
void TransitionCompositor::jumpZoom(float t) {
    float height = w_ * kJumpHeightShare;
    if (t < 0.25f) {
        drawTransformed(out_, 1.0f - 0.5f * (t / 0.25f), 0, 0, 0);
    } else if (t < 0.5f) {
        float f = (t - 0.25f) / 0.25f;
        drawTransformed(out_, 0.5f, 0, -w_ * f, -hop(f, 2, height));
    } else if (t < 0.75f) {
        float f = (t - 0.5f) / 0.25f;
        drawTransformed(in_, 0.5f, 0, w_ * (1.0f - f), -hop(f, 2, height));
    } else {
        drawTransformed(in_, 0.5f + 0.5f * ((t - 0.75f) / 0.25f), 0, 0, 0);
    }
}

// The incoming scene moves over the outgoing one from (dx, dy) to its place.
void TransitionCompositor::moveIn(float t, float dx, float dy) {
    float e = easeOut(t);
    drawWhole(out_, 0, 0);
    drawWhole(in_, dx * (1.0f - e), dy * (1.0f - e));
}

// The incoming scene pushes the outgoing one out of the opposite side.
void TransitionCompositor::slideIn(float t, float dx, float dy) {
    float e = easeOut(t);
    drawWhole(out_, -dx * e, -dy * e);
    drawWhole(in_, dx * (1.0f - e), dy * (1.0f - e));
}

// A card turning around the window's vertical (or horizontal) centre line in
// perspective: the outgoing scene turns edge-on in the first half, the
// incoming one turns from edge-on to flat in the second.
void TransitionCompositor::flip(float t, bool aroundVertical) {
    SDL_Texture* texture = t < 0.5f ? out_ : in_;
    float angle = t < 0.5f ? t * kPi : (t - 1.0f) * kPi;  // 0..90 deg, then -90..0
    float eye = h_ / 1.1566f;
    float c = std::cos(angle);
    float s = std::sin(angle);
    SDL_FPoint centre{w_ * 0.5f, h_ * 0.5f};
    auto project = [&](float x, float y) {
        float along = aroundVertical ? x - centre.x : y - centre.y;
        float across = aroundVertical ? y - centre.y : x - centre.x;
        float depth = eye / (eye - along * s);
        float a = along * c * depth;
        float b = across * depth;
        return aroundVertical ? SDL_FPoint{centre.x + a, centre.y + b}
                              : SDL_FPoint{centre.x + b, centre.y + a};
    };
    vertices_.clear();
    indices_.clear();
    for (int i = 0; i <= kFlipStrips; ++i) {
        float f = static_cast<float>(i) / kFlipStrips;
        SDL_FPoint p0 = aroundVertical ? project(f * w_, 0) : project(0, f * h_);
        SDL_FPoint p1 = aroundVertical ? project(f * w_, h_) : project(w_, f * h_);
        SDL_FPoint uv0 = aroundVertical ? SDL_FPoint{f, 0} : SDL_FPoint{0, f};
        SDL_FPoint uv1 = aroundVertical ? SDL_FPoint{f, 1} : SDL_FPoint{1, f};
        vertices_.push_back(SDL_Vertex{p0, SDL_Color{255, 255, 255, 255}, uv0});
        vertices_.push_back(SDL_Vertex{p1, SDL_Color{255, 255, 255, 255}, uv1});
        if (i > 0) {
            int v = (i - 1) * 2;
            indices_.insert(indices_.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
        }
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

// The outgoing scene fades into a plain colour, which then fades away over
// the incoming one; at the middle only the colour shows.
void TransitionCompositor::fadeThrough(float t, uint8_t grey) {
    drawWhole(t < 0.5f ? out_ : in_, 0, 0);
    fadeVeil(t, grey);
}

void TransitionCompositor::fadeVeil(float t, uint8_t grey) {
    float share = t < 0.5f ? t * 2.0f : 2.0f - t * 2.0f;
    fillScreen(grey, grey, grey, static_cast<uint8_t>(std::lround(share * 255.0f)));
}

void TransitionCompositor::veil(TransitionKind kind, float progress) {
    fadeVeil(clamp01(progress), kind == TransitionKind::FadeWhite ? 255 : 0);
}

// The outgoing scene breaks into tiles that shrink away one diagonal after
// another, the wave running towards the top-right (or bottom-left) corner.
void TransitionCompositor::tiles(float t, bool towardsTopRight) {
    drawWhole(in_, 0, 0);
    int rows = kGridRows;
    int cols = std::max(1, static_cast<int>(std::lround(kGridRows * w_ / h_)));
    float span = static_cast<float>(std::max(1, cols + rows - 2));
    for (int j = 0; j < rows; ++j) {  // j counts from the bottom row
        for (int i = 0; i < cols; ++i) {
            float order = static_cast<float>(i + j) / span;
            float phase = towardsTopRight ? order : 1.0f - order;
            float size = 1.0f - clamp01(2.0f * t - phase);
            if (size <= 0.0f) {
                continue;
            }
            float x = w_ * i / cols;
            float y = h_ * (rows - 1 - j) / rows;
            drawTile(out_, x, y, w_ / cols, h_ / rows, size, size);
        }
    }
}

// The outgoing scene breaks into horizontal stripes that flatten away one
// after another, upwards from the bottom (or downwards from the top).
void TransitionCompositor::stripes(float t, bool upwards) {
    drawWhole(in_, 0, 0);
    int rows = kGridRows;
    for (int j = 0; j < rows; ++j) {  // j counts from the bottom
        float order = static_cast<float>(j) / static_cast<float>(rows - 1);
        float phase = upwards ? order : 1.0f - order;
        float size = 1.0f - clamp01(2.0f * t - phase);
        if (size <= 0.0f) {
            continue;
        }
        drawTile(out_, 0, h_ * (rows - 1 - j) / rows, w_, h_ / rows, 1.0f, size);
    }
}

// The outgoing page is lifted at its bottom-right corner and folded over
// towards the top-left, showing its back, until the incoming scene beneath is
// uncovered.
void TransitionCompositor::pageTurn(float t) {
    drawWhole(in_, 0, 0);
    SDL_FPoint corner{w_, h_};
    float len = std::hypot(1.0f, 0.3f);
    SDL_FPoint dir{-1.0f / len, -0.3f / len};  // from the corner towards the top-left
    float reach = dot(SDL_FPoint{-w_, -h_}, dir);
    float fold = t * reach;
    std::vector<SDL_FPoint> page = {{0, 0}, {w_, 0}, {w_, h_}, {0, h_}};
    std::vector<SDL_FPoint> flat = clipHalfPlane(page, corner, dir, fold);
    drawPolygon(out_, flat, flat, 255);
    SDL_FPoint back{-dir.x, -dir.y};
    std::vector<SDL_FPoint> lifted = clipHalfPlane(page, corner, back, -fold);
    std::vector<SDL_FPoint> folded;
    for (SDL_FPoint p : lifted) {
        float d = fold - dot(SDL_FPoint{p.x - corner.x, p.y - corner.y}, dir);
        folded.push_back(SDL_FPoint{p.x + 2.0f * d * dir.x, p.y + 2.0f * d * dir.y});
    }
    drawPolygon(out_, folded, lifted, 215);  // the back of the page is a little darker
}

void TransitionCompositor::drawWhole(SDL_Texture* texture, float offsetX, float offsetY) {
    SDL_FRect dst{offsetX, offsetY, w_, h_};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

void TransitionCompositor::drawTransformed(SDL_Texture* texture, float scale, float degrees,
                                           float dx, float dy) {
    if (scale <= 0.0f) {
        return;
    }
    float r = degrees * kPi / 180.0f;
    float c = std::cos(r) * scale;
    float s = std::sin(r) * scale;
    SDL_FPoint centre{w_ * 0.5f, h_ * 0.5f};
    Quad quad;
    SDL_FPoint local[4] = {{0, 0}, {w_, 0}, {w_, h_}, {0, h_}};
    for (int i = 0; i < 4; ++i) {
        float x = local[i].x - centre.x;
        float y = local[i].y - centre.y;
        quad.corners[i] = SDL_FPoint{centre.x + c * x - s * y + dx, centre.y + s * x + c * y + dy};
    }
    drawQuad(texture, quad);
}

void TransitionCompositor::drawQuad(SDL_Texture* texture, const Quad& quad, uint8_t shade) {
    std::vector<SDL_FPoint> screen(quad.corners, quad.corners + 4);
    std::vector<SDL_FPoint> source = {{0, 0}, {w_, 0}, {w_, h_}, {0, h_}};
    drawPolygon(texture, screen, source, shade);
}

void TransitionCompositor::drawPolygon(SDL_Texture* texture, const std::vector<SDL_FPoint>& screen,
                                       const std::vector<SDL_FPoint>& source, uint8_t shade) {
    if (screen.size() < 3) {
        return;
    }
    vertices_.clear();
    indices_.clear();
    for (size_t i = 0; i < screen.size(); ++i) {
        SDL_FPoint uv{source[i].x / w_, source[i].y / h_};
        vertices_.push_back(SDL_Vertex{screen[i], SDL_Color{shade, shade, shade, 255}, uv});
        if (i >= 2) {
            indices_.insert(indices_.end(), {0, static_cast<int>(i) - 1, static_cast<int>(i)});
        }
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void TransitionCompositor::fillScreen(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderFillRect(renderer_, nullptr);
}

// One tile of `texture` at (x, y, w, h), shrunk about its centre.
void TransitionCompositor::drawTile(SDL_Texture* texture, float x, float y, float w, float h,
                                    float sx, float sy) {
    SDL_Rect src{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                 static_cast<int>(std::lround(x + w)) - static_cast<int>(std::lround(x)),
                 static_cast<int>(std::lround(y + h)) - static_cast<int>(std::lround(y))};
    float cx = src.x + src.w * 0.5f;
    float cy = src.y + src.h * 0.5f;
    SDL_FRect dst{cx - src.w * sx * 0.5f, cy - src.h * sy * 0.5f, src.w * sx, src.h * sy};
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
}

}  // namespace engine
