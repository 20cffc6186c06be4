// The stroke batch keeps the picture of many tiny primitives while drawing
// far fewer triangles: the tube's 2 x (1,200 lines + 1,199 rounding half
// circles) against the same primitives drawn one quad per segment.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/sdl/StrokeBatch.h"

using engine::StrokeBatch;

namespace {

// Draws strokes onto off-screen software canvases and reads the pixels back. The main test sends
// one list of primitives down two paths: a reference canvas gets a separate quad for each segment,
// while the batch takes whole lines and arcs. Triangle counts are compared first, then the two
// pictures pixel by pixel. A second test probes chosen pixels around lines that meet at a corner
// or not at all. Both set a style, add primitives, then flush to a renderer.
constexpr int kW = 400;
constexpr int kH = 400;

// A line has exactly two points and leaves centre at zero, so centre means something only when arc
// is true.
struct Primitive {
    bool arc;
    std::vector<SDL_FPoint> points;
    SDL_FPoint centre;
};

// The tube as the game issues it: a quadratic Bezier in 1,200 lines with a
// half circle of radius 2.2 in 6 pieces around every joint from the third point.
std::vector<Primitive> tube() {
    std::vector<Primitive> out;
    SDL_FPoint a{20, 380}, c{300, 250}, b{300, 40};
    SDL_FPoint previous = a;
    // Step 0 yields a line of zero length, since previous and p are both the start point; quad()
    // skips it. Arcs begin at step 2, when previous is the first joint between two real lines.
    for (int i = 0; i <= 1200; ++i) {
        float t = i / 1200.0f;
        float u = 1 - t;
        SDL_FPoint p{u * u * a.x + 2 * u * t * c.x + t * t * b.x,
                     u * u * a.y + 2 * u * t * c.y + t * t * b.y};
        if (i > 1) {
            Primitive arc{true, {}, previous};
            for (int k = 0; k <= 6; ++k) {
                float angle = static_cast<float>(M_PI) * k / 6;
                // Screen y grows downwards, so subtracting the sine puts the half circle above the
                // joint, running from its right (k = 0) over the top (k = 3) to its left (k = 6).
                arc.points.push_back(
                    {previous.x + 2.2f * std::cos(angle), previous.y - 2.2f * std::sin(angle)});
            }
            out.push_back(arc);
        }
        out.push_back(Primitive{false, {previous, p}, {}});
        previous = p;
    }
    return out;
}

void quad(std::vector<SDL_Vertex>& v, std::vector<int>& idx, SDL_FPoint p, SDL_FPoint q,
          float width, SDL_Color colour) {
    float dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
    if (len <= 0) {
        return;
    }
    // The normal is half the width long. From (10, 10) to (100, 10) at width 4 it is (0, 2), so
    // the quad spans y 8 to 12.
    float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    int base = static_cast<int>(v.size());
    for (SDL_FPoint corner : {SDL_FPoint{p.x + nx, p.y + ny}, SDL_FPoint{p.x - nx, p.y - ny},
                              SDL_FPoint{q.x + nx, q.y + ny}, SDL_FPoint{q.x - nx, q.y - ny}}) {
        v.push_back(SDL_Vertex{corner, colour, {0, 0}});
    }
    idx.insert(idx.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
}

class Canvas {
  public:
    Canvas() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    ~Canvas() {
        // The renderer draws into the surface, so it has to go first.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SDL_Renderer* renderer() { return renderer_; }
    void save(const char* path) {
        SDL_RenderFlush(renderer_);
        SDL_SaveBMP(surface_, path);
    }
    uint32_t at(int x, int y) const {
        // Drawing may still be queued in the renderer; the flush brings the surface up to date
        // before it is read.
        SDL_RenderFlush(renderer_);
        return static_cast<const uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    }

  private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

const SDL_Color kWhite{255, 255, 255, 255};
const SDL_Color kPink{255, 124, 181, 255};

TEST(StrokeBatch, TheTubeLooksTheSameWithATenthOfTheTriangles) {
    std::vector<Primitive> prims = tube();
    const float widths[2] = {18, 4};
    const SDL_Color colours[2] = {kWhite, kPink};

    Canvas naive;
    size_t naiveTriangles = 0;
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        for (const Primitive& p : prims) {
            for (size_t i = 1; i < p.points.size(); ++i) {
                quad(v, idx, p.points[i - 1], p.points[i], widths[pass], colours[pass]);
            }
        }
        naiveTriangles += idx.size() / 3;
        SDL_RenderGeometry(naive.renderer(), nullptr, v.data(), static_cast<int>(v.size()),
                           idx.data(), static_cast<int>(idx.size()));
    }

    Canvas batched;
    StrokeBatch batch;
    for (int pass = 0; pass < 2; ++pass) {
        batch.setStyle(widths[pass], colours[pass]);
        for (const Primitive& p : prims) {
            if (p.arc) {
                batch.addArc(p.points, p.centre);
            } else {
                batch.addLine(p.points[0], p.points[1]);
            }
        }
    }
    // Has to be read before the flush, which leaves the batch empty.
    size_t batchedTriangles = batch.pendingTriangles();
    batch.flush(batched.renderer());
    EXPECT_TRUE(batch.empty());

    // The naive count is 2 passes x (1,200 lines x 2 + 1,199 arcs x 6 pieces x 2) = 33,576
    // triangles, so the batch may use at most 3,357.
    EXPECT_LT(batchedTriangles * 10, naiveTriangles);
    // Pixels away from any colour edge of the naive picture must match; on
    // an edge the merged outline may round the other way.
    auto onEdge = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // Clamping makes a pixel on the border compare with itself instead of reading
                // outside the surface.
                if (naive.at(std::clamp(x + dx, 0, kW - 1), std::clamp(y + dy, 0, kH - 1)) !=
                    naive.at(x, y)) {
                    return true;
                }
            }
        }
        return false;
    };
    int covered = 0;
    int differing = 0;
    int differingInside = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            uint32_t a = naive.at(x, y);
            covered += a != 0xff000000u ? 1 : 0;
            bool differs = a != batched.at(x, y);
            differing += differs ? 1 : 0;
            differingInside += differs && !onEdge(x, y) ? 1 : 0;
        }
    }
    if (getenv("STROKE_SHOTS")) {
        naive.save("/tmp/stroke_naive.bmp");
        batched.save("/tmp/stroke_batched.bmp");
    }
    // Shows that the tube was really drawn, as the limits below scale with its area: 8,000 covered
    // pixels would allow 8 differences away from edges and fewer than 800 in all.
    EXPECT_GT(covered, 5000);
    EXPECT_LE(differingInside, covered / 1000) << differing << " of " << covered << " differ";
    EXPECT_LT(differing, covered / 10) << differing << " of " << covered;
}

TEST(StrokeBatch, UnconnectedLinesAndSharpTurnsStaySeparate) {
    Canvas canvas;
    StrokeBatch batch;
    batch.setStyle(4, kWhite);
    batch.addLine({10, 10}, {100, 10});
    batch.addLine({100, 10}, {100, 100});   // a right angle: no miter spike
    batch.addLine({200, 200}, {300, 200});  // not connected
    batch.addLine({300, 300}, {300, 300});  // zero length draws nothing
    batch.flush(canvas.renderer());
    EXPECT_EQ(canvas.at(50, 10), 0xffffffffu);
    EXPECT_EQ(canvas.at(100, 50), 0xffffffffu);
    EXPECT_EQ(canvas.at(250, 200), 0xffffffffu);
    EXPECT_EQ(canvas.at(150, 100), 0xff000000u);
    // This point lies on the outward diagonal of the corner at (100, 10), where a miter spike
    // would run.
    EXPECT_EQ(canvas.at(110, 0), 0xff000000u);
}

}  // namespace
