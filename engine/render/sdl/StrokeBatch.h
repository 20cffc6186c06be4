#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// Collects thick lines and arcs (already in window pixels) into one
// triangle list drawn with a single SDL_RenderGeometry call.
//
// A node's custom draw may issue thousands of tiny primitives of one style:
// the stethoscope tube is a curve of 1,200 short lines with a small half
// circle rounding every joint, each a full-width stroke covering almost the
// same pixels as its neighbours. Drawn one by one that is some 17,000 quads
// a pass. The batch keeps the picture and drops the waste:
// - chained lines become one strip through the points that matter (the
//   others lie within a quarter pixel of it);
// - a run of equal arcs packed densely along a path covers exactly what the
//   arc's stroke sweeps along that path: one strip whose edges are its extent across
//   the path at each point; near the two ends, where the arcs' own outline
//   shows, the arcs are drawn a pixel apart.
// Reordering only happens inside one style, where it cannot change the
// result of opaque strokes.
class StrokeBatch {
  public:
    // Width in pixels and a straight-alpha colour. A change ends pending
    // chains and runs (their triangles stay queued until flush).
    void setStyle(float widthPx, SDL_Color color);
    void addLine(SDL_FPoint a, SDL_FPoint b);
    // An open polyline around `centre` (the arc's position, for runs).
    void addArc(const std::vector<SDL_FPoint>& points, SDL_FPoint centre);

    // Issues everything collected so far and clears the batch.
    void flush(SDL_Renderer* renderer);
    bool empty() const;

    // For tests and measurements: triangles queued so far.
    size_t pendingTriangles() const;

  private:
    void closeChain();
    void closeArcRun();
    bool continuesRun(const std::vector<SDL_FPoint>& points, SDL_FPoint centre) const;
    float runSpacing() const;
    void startRun(const std::vector<SDL_FPoint>& points, SDL_FPoint centre);
    void emitPolyline(const std::vector<SDL_FPoint>& points);
    void emitStrip(const std::vector<SDL_FPoint>& points, size_t first, size_t last);
    void emitRunEnds(float reach);
    void emitSweep(const std::vector<SDL_FPoint>& centres, size_t first, size_t last);
    void emitQuad(SDL_FPoint a, SDL_FPoint b);
    void addVertex(SDL_FPoint p);
    void addStripIndices(int base, size_t segments);

    float width_ = 1.0f;
    SDL_Color color_{255, 255, 255, 255};
    std::vector<SDL_FPoint> chain_;
    std::vector<SDL_FPoint> simplified_;
    std::vector<SDL_FPoint> runShape_;    // the run's arc, relative to its centre
    std::vector<SDL_FPoint> runCorners_;  // corners of its stroke quads, relative too
    std::vector<SDL_FPoint> runCentres_;  // centres of the arcs in the run
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
