#pragma once

#include "engine/scene/Node.h"

namespace sample {

// Draws a rubber tube (a white outline around a pink core) as a quadratic
// Bezier curve from a fixed start to a moving end, the way the game's
// stethoscope does: 200..1200 segments, each joint rounded by a half circle.
class TubeNode : public engine::Node {
  public:
    static TubeNode* create(engine::Point start, engine::Node* end);
    bool init(engine::Point start, engine::Node* end);
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;
    std::string typeName() const override { return "TubeNode"; }

    // The segment count used for a curve whose end is dy points above its start.
    static int segmentsFor(float dy);

  private:
    void drawCurve(engine::Renderer& renderer, const engine::AffineTransform& t, engine::Point end,
                   int segments);

    engine::Point start_;
    engine::Node* end_ = nullptr;  // a sibling, kept alive by the parent
};

}  // namespace sample
