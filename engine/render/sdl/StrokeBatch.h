#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// Collects thick lines and arcs (already in window pixels) into one
// triangle list drawn with a single SDL_RenderGeometry call.
//
// A node's custom draw may issue thousands of tiny primitives of one style
// (a curve drawn as 1,200 short lines with a rounding arc at every joint).
// Drawn one by one, each would be a full-width quad covering almost the same
// pixels as its neighbours. The batch keeps the picture and drops the waste:
// chained lines are merged into a strip through the points that matter
// (within a quarter pixel), and an arc that repeats the previous arc's shape
// less than a pixel away is skipped (the last one is always kept).
// Reordering only happens inside one style, where it cannot change the
// result of opaque strokes.
class StrokeBatch {
  public:
    // Width in pixels and a straight-alpha colour. A change flushes pending
    // chains into the vertex list (not to the renderer).
    void setStyle(float widthPx, SDL_Color color);
    void addLine(SDL_FPoint a, SDL_FPoint b);
    // An open polyline; `centre` identifies the arc's position for reuse.
    void addArc(const std::vector<SDL_FPoint>& points, SDL_FPoint centre);

    // Issues everything collected so far and clears the batch.
    void flush(SDL_Renderer* renderer);
    bool empty() const;

    // For tests and measurements: triangles emitted since the last flush.
    size_t pendingTriangles() const;

  private:
    void closeChain();
    void closeArcRun();
    void emitPolyline(const std::vector<SDL_FPoint>& points);
    void emitStrip(const std::vector<SDL_FPoint>& points, size_t first, size_t last);
    void emitQuad(SDL_FPoint a, SDL_FPoint b);
    void addVertex(SDL_FPoint p);
    bool sameArcShape(const std::vector<SDL_FPoint>& points, SDL_FPoint centre) const;

    float width_ = 1.0f;
    SDL_Color color_{255, 255, 255, 255};
    std::vector<SDL_FPoint> chain_;
    std::vector<SDL_FPoint> simplified_;
    std::vector<SDL_FPoint> lastArc_;  // relative to its centre
    SDL_FPoint lastArcCentre_{0, 0};
    bool haveLastArc_ = false;
    std::vector<SDL_FPoint> skippedArc_;  // absolute points of the newest skipped arc
    bool haveSkippedArc_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
