#include "engine/render/sdl/StrokeBatch.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kJoinEpsilon = 1e-3f;        // pixels: a line that starts where the chain ends
constexpr float kShapeEpsilon = 1e-2f;       // pixels: two arcs of the same shape
constexpr float kSimplifyTolerance = 0.25f;  // pixels of deviation allowed when merging
constexpr float kMaxMiterCos = 0.5f;         // sharper turns than 60 degrees break a strip
constexpr float kEndArcSpacing = 1.0f;  // pixels between the arcs drawn at a run's ends // points
                                        // checked per kept point when simplifying

float distance(SDL_FPoint a, SDL_FPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
float dot(SDL_FPoint a, SDL_FPoint b) {
    return a.x * b.x + a.y * b.y;
}
SDL_FPoint along(SDL_FPoint p, SDL_FPoint n, float k) {
    return SDL_FPoint{p.x + n.x * k, p.y + n.y * k};
}

// Simplification in one pass: from each kept point, the next kept point is
// the farthest one such that every point in between lies within the
// tolerance of the straight line to it. The directions that keep the points
// seen so far within the tolerance form a narrowing cone; the run ends at
// the first point outside it.
void simplify(const std::vector<SDL_FPoint>& in, std::vector<SDL_FPoint>& out) {
    out.clear();
    if (in.empty()) {
        return;
    }
    out.push_back(in.front());
    size_t anchor = 0;
    while (anchor + 1 < in.size()) {
        SDL_FPoint origin = in[anchor];
        SDL_FPoint reference{0, 0};
        bool haveReference = false;
        float low = -4.0f;
        float high = 4.0f;
        size_t end = anchor + 1;
        for (size_t j = anchor + 1; j < in.size(); ++j) {
            SDL_FPoint v{in[j].x - origin.x, in[j].y - origin.y};
            float d = std::hypot(v.x, v.y);
            if (d <= kSimplifyTolerance) {
                end = j;  // still beside the kept point: any direction will do
                continue;
            }
            if (!haveReference) {
                reference = SDL_FPoint{v.x / d, v.y / d};
                haveReference = true;
            }
            float angle = std::atan2(reference.x * v.y - reference.y * v.x, dot(reference, v));
            if (angle < low || angle > high) {
                break;
            }
            end = j;
            float spread = std::asin(kSimplifyTolerance / d);
            low = std::fmax(low, angle - spread);
            high = std::fmin(high, angle + spread);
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

// The normal at point i of a polyline: the mean of the segments' normals.
SDL_FPoint vertexNormal(const std::vector<SDL_FPoint>& p, size_t i, size_t first, size_t last) {
    SDL_FPoint before = i > first ? unitNormal(p[i - 1], p[i]) : unitNormal(p[i], p[i + 1]);
    SDL_FPoint after = i < last ? unitNormal(p[i], p[i + 1]) : before;
    SDL_FPoint sum{before.x + after.x, before.y + after.y};
    float len = std::hypot(sum.x, sum.y);
    return len > 0 ? SDL_FPoint{sum.x / len, sum.y / len} : before;
}

// Cuts a polyline into pieces that can each be one strip: a strip breaks
// where the path turns too sharply for a miter, or where an offset of
// `reach` would fold back over a neighbouring segment (a thick stroke round
// a tight bend). A piece of one segment is a plain quad.
template <class Emit>
void splitForStrips(const std::vector<SDL_FPoint>& points, float reach, Emit emit) {
    size_t first = 0;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        SDL_FPoint n0 = unitNormal(points[i - 1], points[i]);
        SDL_FPoint n1 = unitNormal(points[i], points[i + 1]);
        float c = dot(n0, n1);
        float shortest =
            std::fmin(distance(points[i - 1], points[i]), distance(points[i], points[i + 1]));
        float halfTurnTan = std::sqrt(std::fmax(0.0f, (1.0f - c) / (1.0f + c)));
        if (c < kMaxMiterCos || reach * halfTurnTan > shortest) {
            emit(first, i);
            first = i;
        }
    }
    emit(first, points.size() - 1);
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

// Arcs closer together than this cover, between them, what the arc sweeps:
// a dent between two copies a distance s apart is at most about s^2 / 2R
// for a shape of reach R, kept within the simplification tolerance.
float StrokeBatch::runSpacing() const {
    float reach = 0;
    for (SDL_FPoint p : runShape_) {
        reach = std::fmax(reach, std::hypot(p.x, p.y));
    }
    reach += width_ * 0.5f;
    return std::sqrt(2.0f * reach * kSimplifyTolerance);
}

bool StrokeBatch::continuesRun(const std::vector<SDL_FPoint>& points, SDL_FPoint centre) const {
    if (runCentres_.empty() || points.size() != runShape_.size() ||
        distance(centre, runCentres_.back()) > runSpacing()) {
        return false;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        SDL_FPoint rel{points[i].x - centre.x, points[i].y - centre.y};
        if (distance(rel, runShape_[i]) > kShapeEpsilon) {
            return false;
        }
    }
    return true;
}

void StrokeBatch::addArc(const std::vector<SDL_FPoint>& points, SDL_FPoint centre) {
    if (points.size() < 2) {
        return;
    }
    if (continuesRun(points, centre)) {
        runCentres_.push_back(centre);
        return;
    }
    closeArcRun();
    emitPolyline(points);
    startRun(points, centre);
}

void StrokeBatch::startRun(const std::vector<SDL_FPoint>& points, SDL_FPoint centre) {
    float half = width_ * 0.5f;
    runShape_.clear();
    runCorners_.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        runShape_.push_back(SDL_FPoint{points[i].x - centre.x, points[i].y - centre.y});
        if (i > 0) {
            SDL_FPoint n = unitNormal(points[i - 1], points[i]);
            for (SDL_FPoint p : {runShape_[i - 1], runShape_[i]}) {
                runCorners_.push_back(along(p, n, half));
                runCorners_.push_back(along(p, n, -half));
            }
        }
    }
    runCentres_.assign(1, centre);
}

void StrokeBatch::closeArcRun() {
    if (runCentres_.size() >= 2) {
        float reach = 0;
        for (SDL_FPoint p : runCorners_) {
            reach = std::fmax(reach, std::hypot(p.x, p.y));
        }
        emitRunEnds(reach);
        simplify(runCentres_, simplified_);
        if (simplified_.size() >= 2) {
            splitForStrips(simplified_, reach,
                           [&](size_t first, size_t last) { emitSweep(simplified_, first, last); });
        }
    }
    runCentres_.clear();
    runShape_.clear();
    runCorners_.clear();
}

// Near its two ends a run shows the arcs' own outline, not just the sweep:
// the arcs within reach of either end are drawn a pixel apart (the first
// one already was), always including the last.
void StrokeBatch::emitRunEnds(float reach) {
    SDL_FPoint first = runCentres_.front();
    SDL_FPoint last = runCentres_.back();
    SDL_FPoint drawn = first;
    std::vector<SDL_FPoint> arc(runShape_.size());
    for (size_t i = 1; i < runCentres_.size(); ++i) {
        SDL_FPoint c = runCentres_[i];
        bool nearEnd = distance(c, first) <= reach || distance(c, last) <= reach;
        bool isLast = i + 1 == runCentres_.size();
        if (!isLast && (!nearEnd || distance(c, drawn) < kEndArcSpacing)) {
            continue;
        }
        for (size_t k = 0; k < runShape_.size(); ++k) {
            arc[k] = SDL_FPoint{c.x + runShape_[k].x, c.y + runShape_[k].y};
        }
        emitPolyline(arc);
        drawn = c;
    }
}

// What the run's arc stroke covers as it moves along centres[first..last]:
// at each point, from its lowest to its highest reach across the path.
void StrokeBatch::emitSweep(const std::vector<SDL_FPoint>& centres, size_t first, size_t last) {
    int base = static_cast<int>(vertices_.size());
    for (size_t i = first; i <= last; ++i) {
        SDL_FPoint n = vertexNormal(centres, i, first, last);
        float high = -1e9f;
        float low = 1e9f;
        for (SDL_FPoint p : runCorners_) {
            high = std::fmax(high, dot(p, n));
            low = std::fmin(low, dot(p, n));
        }
        addVertex(along(centres[i], n, high));
        addVertex(along(centres[i], n, low));
    }
    addStripIndices(base, last - first);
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
    splitForStrips(points, width_ * 0.5f,
                   [&](size_t first, size_t last) { emitStrip(points, first, last); });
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
        SDL_FPoint n = vertexNormal(points, i, first, last);
        float miter = half;
        if (i != first && i != last) {
            // Keep the strip's width across a bend: 1 / cos(half the turn).
            float c = dot(n, unitNormal(points[i], points[i + 1]));
            miter = c > 0 ? half / c : half;
        }
        addVertex(along(points[i], n, miter));
        addVertex(along(points[i], n, -miter));
    }
    addStripIndices(base, last - first);
}

void StrokeBatch::addStripIndices(int base, size_t segments) {
    for (size_t i = 0; i < segments; ++i) {
        int v = base + static_cast<int>(i) * 2;
        indices_.insert(indices_.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
}

void StrokeBatch::emitQuad(SDL_FPoint a, SDL_FPoint b) {
    SDL_FPoint n = unitNormal(a, b);
    if (n.x == 0.0f && n.y == 0.0f) {
        return;  // a zero-length line draws nothing
    }
    float half = width_ * 0.5f;
    int base = static_cast<int>(vertices_.size());
    addVertex(along(a, n, half));
    addVertex(along(a, n, -half));
    addVertex(along(b, n, half));
    addVertex(along(b, n, -half));
    addStripIndices(base, 1);
}

void StrokeBatch::addVertex(SDL_FPoint p) {
    vertices_.push_back(SDL_Vertex{p, color_, SDL_FPoint{0, 0}});
}

void StrokeBatch::flush(SDL_Renderer* renderer) {
    closeChain();
    closeArcRun();
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

bool StrokeBatch::empty() const {
    return chain_.empty() && runCentres_.empty() && indices_.empty();
}

size_t StrokeBatch::pendingTriangles() const {
    return indices_.size() / 3;
}

}  // namespace engine
