#include "engine/render/sdl/StrokeBatch.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kJoinEpsilon = 1e-3f;        // pixels: a line that starts where the chain ends
constexpr float kSimplifyTolerance = 0.25f;  // pixels of deviation allowed when merging
constexpr float kArcReuseDistance = 1.0f;    // pixels between two equal arcs
constexpr float kMaxMiterCos = 0.5f;         // sharper turns than 60 degrees break the strip

float distance(SDL_FPoint a, SDL_FPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Distance of p from the segment a-b.
float segmentDistance(SDL_FPoint p, SDL_FPoint a, SDL_FPoint b) {
    float dx = b.x - a.x;
    float dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    if (len2 <= 0.0f) {
        return distance(p, a);
    }
    float t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    return distance(p, SDL_FPoint{a.x + t * dx, a.y + t * dy});
}

bool within(const std::vector<SDL_FPoint>& pts, size_t from, size_t to, float tolerance) {
    for (size_t k = from + 1; k < to; ++k) {
        if (segmentDistance(pts[k], pts[from], pts[to]) > tolerance) {
            return false;
        }
    }
    return true;
}

// Greedy simplification: from each kept point, go as far as the points in
// between stay within the tolerance of the straight line.
void simplify(const std::vector<SDL_FPoint>& in, std::vector<SDL_FPoint>& out) {
    out.clear();
    if (in.empty()) {
        return;
    }
    out.push_back(in.front());
    size_t anchor = 0;
    size_t limit = 256;  // bounds the work per kept point on long straight runs
    while (anchor + 1 < in.size()) {
        size_t end = anchor + 1;
        while (end + 1 < in.size() && end + 1 - anchor <= limit &&
               within(in, anchor, end + 1, kSimplifyTolerance)) {
            ++end;
        }
        out.push_back(in[end]);
        anchor = end;
    }
}

SDL_FPoint unitNormal(SDL_FPoint a, SDL_FPoint b) {
    float dx = b.x - a.x;
    float dy = b.y - a.y;
    float len = std::hypot(dx, dy);
    if (len <= 0.0f) {
        return SDL_FPoint{0, 0};
    }
    return SDL_FPoint{-dy / len, dx / len};
}

}  // namespace

void StrokeBatch::setStyle(float widthPx, SDL_Color color) {
    bool same = widthPx == width_ && color.r == color_.r && color.g == color_.g &&
                color.b == color_.b && color.a == color_.a;
    if (same) {
        return;
    }
    closeChain();
    closeArcRun();
    haveLastArc_ = false;
    width_ = widthPx;
    color_ = color;
}

void StrokeBatch::addLine(SDL_FPoint a, SDL_FPoint b) {
    if (!chain_.empty() && distance(chain_.back(), a) <= kJoinEpsilon) {
        chain_.push_back(b);
        return;
    }
    closeChain();
    chain_.push_back(a);
    chain_.push_back(b);
}

void StrokeBatch::addArc(const std::vector<SDL_FPoint>& points, SDL_FPoint centre) {
    if (points.size() < 2) {
        return;
    }
    if (haveLastArc_ && distance(centre, lastArcCentre_) < kArcReuseDistance &&
        sameArcShape(points, centre)) {
        skippedArc_ = points;
        haveSkippedArc_ = true;
        return;
    }
    haveSkippedArc_ = false;
    emitPolyline(points);
    lastArc_.clear();
    for (SDL_FPoint p : points) {
        lastArc_.push_back(SDL_FPoint{p.x - centre.x, p.y - centre.y});
    }
    lastArcCentre_ = centre;
    haveLastArc_ = true;
}

bool StrokeBatch::sameArcShape(const std::vector<SDL_FPoint>& points, SDL_FPoint centre) const {
    if (points.size() != lastArc_.size()) {
        return false;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        SDL_FPoint rel{points[i].x - centre.x, points[i].y - centre.y};
        if (distance(rel, lastArc_[i]) > kJoinEpsilon * 10) {
            return false;
        }
    }
    return true;
}

void StrokeBatch::closeArcRun() {
    if (haveSkippedArc_) {
        emitPolyline(skippedArc_);
        haveSkippedArc_ = false;
    }
}

void StrokeBatch::closeChain() {
    if (chain_.size() >= 2) {
        simplify(chain_, simplified_);
        emitPolyline(simplified_);
    }
    chain_.clear();
}

void StrokeBatch::emitPolyline(const std::vector<SDL_FPoint>& points) {
    if (points.size() < 2) {
        return;
    }
    // Split into strips wherever the turn is too sharp for a clean miter.
    size_t first = 0;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        SDL_FPoint n0 = unitNormal(points[i - 1], points[i]);
        SDL_FPoint n1 = unitNormal(points[i], points[i + 1]);
        if (n0.x * n1.x + n0.y * n1.y < kMaxMiterCos) {
            emitStrip(points, first, i);
            first = i;
        }
    }
    emitStrip(points, first, points.size() - 1);
}

// A strip of quads through points[first..last] with mitered joints.
void StrokeBatch::emitStrip(const std::vector<SDL_FPoint>& points, size_t first, size_t last) {
    if (last == first + 1) {
        emitQuad(points[first], points[last]);
        return;
    }
    float half = width_ * 0.5f;
    int base = static_cast<int>(vertices_.size());
    for (size_t i = first; i <= last; ++i) {
        SDL_FPoint n = i == first ? unitNormal(points[i], points[i + 1])
                                  : unitNormal(points[i - 1], points[i]);
        if (i != first && i != last) {
            SDL_FPoint n1 = unitNormal(points[i], points[i + 1]);
            SDL_FPoint sum{n.x + n1.x, n.y + n1.y};
            float dot = n.x * n1.x + n.y * n1.y;
            float scale = 1.0f / (0.5f * (1.0f + dot));  // miter length for unit normals
            float len = std::hypot(sum.x, sum.y);
            if (len > 0.0f) {
                n = SDL_FPoint{sum.x / len * std::sqrt(scale), sum.y / len * std::sqrt(scale)};
            }
        }
        addVertex(SDL_FPoint{points[i].x + n.x * half, points[i].y + n.y * half});
        addVertex(SDL_FPoint{points[i].x - n.x * half, points[i].y - n.y * half});
    }
    for (size_t i = 0; i < last - first; ++i) {
        int v = base + static_cast<int>(i) * 2;
        indices_.insert(indices_.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
}

void StrokeBatch::emitQuad(SDL_FPoint a, SDL_FPoint b) {
    float half = width_ * 0.5f;
    SDL_FPoint n = unitNormal(a, b);
    if (n.x == 0.0f && n.y == 0.0f) {
        return;  // zero-length line draws nothing
    }
    int v = static_cast<int>(vertices_.size());
    addVertex(SDL_FPoint{a.x + n.x * half, a.y + n.y * half});
    addVertex(SDL_FPoint{a.x - n.x * half, a.y - n.y * half});
    addVertex(SDL_FPoint{b.x + n.x * half, b.y + n.y * half});
    addVertex(SDL_FPoint{b.x - n.x * half, b.y - n.y * half});
    indices_.insert(indices_.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
}

void StrokeBatch::addVertex(SDL_FPoint p) {
    vertices_.push_back(SDL_Vertex{p, color_, SDL_FPoint{0, 0}});
}

void StrokeBatch::flush(SDL_Renderer* renderer) {
    closeChain();
    closeArcRun();
    haveLastArc_ = false;
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

bool StrokeBatch::empty() const {
    return chain_.empty() && indices_.empty() && !haveSkippedArc_;
}

size_t StrokeBatch::pendingTriangles() const {
    return indices_.size() / 3;
}

}  // namespace engine
