#pragma once

#include "engine/core/AffineTransform.h"
#include "engine/core/Point.h"
#include "engine/scene/Node.h"

namespace engine {
class Renderer;
class Sprite;
}  // namespace engine

// The stethoscope's rubber tube: a white-edged pink curve from the
// stethoscope to the chest piece, drawn every frame while it should be.
// The chest piece's end is followed through an invisible copy of the chest
// piece (the fade sprite) that moves with it.
class DebugDraw : public engine::Node {
  public:
    static constexpr int kMinSegments = 200;
    static constexpr int kMaxSegments = 1200;

    static DebugDraw* create();
    bool init() override;

    virtual engine::Point getSaveLocation() const { return saveLocation_; }
    virtual void setSaveLocation(engine::Point point) { saveLocation_ = point; }
    virtual engine::Point getStartLocation() const { return startLocation_; }
    virtual void setStartLocation(engine::Point point) { startLocation_ = point; }
    virtual engine::Sprite* getFadeSprite() const { return fadeSprite_; }
    virtual void setFadeSprite(engine::Sprite* sprite) { fadeSprite_ = sprite; }
    virtual bool getShouldDraw() const { return shouldDraw_; }
    virtual void setShouldDraw(bool draw) { shouldDraw_ = draw; }

    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;
    // One quadratic curve as short lines, each joint rounded with a half circle.
    void drawQuadBezier(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld,
                        engine::Point origin, engine::Point control, engine::Point destination,
                        unsigned char r, unsigned char g, unsigned char b, unsigned char a,
                        float width, int segments);

    // Segments for a tube whose end is `dy` above its start: 7 per point,
    // at least kMinSegments and at most kMaxSegments.
    static int segmentsFor(float dy);

  private:
    engine::Point saveLocation_;
    engine::Point startLocation_{5, 200};
    engine::Sprite* fadeSprite_ = nullptr;
    bool shouldDraw_ = false;
};
