/*
 * Draws a two-coloured curve from a fixed point to wherever another node is now. Each draw reads
 * that node's position afresh, picks a segment count from the height difference and walks the same
 * curve twice, so nothing is cached between frames.
 */
#include "TubeNode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Create.h"
#include "engine/render/Renderer.h"

namespace sample {

using namespace engine;

TubeNode* TubeNode::create(Point start, Node* end) {
    return engine::create<TubeNode>(start, end);
}

bool TubeNode::init(Point start, Node* end) {
    if (!Node::init()) {
        return false;
    }
    start_ = start;
    end_ = end;
    return true;
}

int TubeNode::segmentsFor(float dy) {
    // A rise of 100 gives 700 segments; 20 gives 140, raised to 200, as is any negative rise.
    return std::clamp(static_cast<int>(dy * 7), 200, 1200);
}

void TubeNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (end_ == nullptr) {
        return;
    }
    Point end = end_->getPosition();
    int segments = segmentsFor(end.y - start_.y);
    // Wide white goes first; the narrower pink over it leaves 7 units of white on either side.
    renderer.setLineWidth(18);
    renderer.setDrawColor(Color4B(255, 255, 255, 255));
    drawCurve(renderer, nodeToWorld, end, segments);
    renderer.setLineWidth(4);
    renderer.setDrawColor(Color4B(255, 124, 181, 255));
    drawCurve(renderer, nodeToWorld, end, segments);
}

// Each segment is a line from the previous point; from the third point on
// a half circle around the previous point rounds the joint.
void TubeNode::drawCurve(Renderer& renderer, const AffineTransform& t, Point end, int segments) {
    float dy = end.y - start_.y;
    // Sharing the end's x makes the curve arrive there vertically.
    Point control(end.x, end.y - dy / 1.5f);
    Point previous = start_;
    for (int i = 0; i <= segments; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(segments);
        float u = 1.0f - k;
        Point p = start_ * (u * u) + control * (2 * u * k) + end * (k * k);
        if (i > 1) {
            renderer.drawCircle(previous, 2.2f, static_cast<float>(M_PI), 6, false, t);
        }
        renderer.drawLine(previous, p, t);
        previous = p;
    }
}

}  // namespace sample
