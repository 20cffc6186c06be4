/*
 * Draws the stethoscope's tube as a quadratic curve from startLocation_ to wherever the fade
 * sprite is at that moment. Each draw() reads the sprite's position again, derives the control
 * point and the number of segments from the height between the ends, and strokes the same curve
 * twice. The wide white stroke has to come first, so that the narrow pink one leaves it showing as
 * an edge.
 */
#include "clinic/DebugDraw.h"

#include <algorithm>
#include <cmath>

#include "app/GameLog.h"
#include "clinic/RoomPictures.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr float kJointRadius = 2.2f;
constexpr int kJointSegments = 6;
constexpr float kOutlineWidth = 18;
constexpr float kCoreWidth = 4;
}  // namespace

DebugDraw* DebugDraw::create() {
    return engine::create<DebugDraw>();
}

bool DebugDraw::init() {
    if (!Node::init()) {
        return false;
    }
    fadeSprite_ = RoomPictures::sprite("dia_Stethoscope_1.png");
    fadeSprite_->setVisible(false);
    addChild(fadeSprite_);
    return true;
}

// A dy of 100 gives 700 segments. 20 gives 140, raised to 200, and so does a negative dy; 200
// gives 1400, cut to 1200.
int DebugDraw::segmentsFor(float dy) {
    const int segments = static_cast<int>(dy * 7);
    return std::clamp(segments, kMinSegments, kMaxSegments);
}

void DebugDraw::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    if (!shouldDraw_ || fadeSprite_ == nullptr) {
        return;
    }
    saveLocation_ = fadeSprite_->getPosition();
    const float dy = saveLocation_.y - startLocation_.y;
    // The control point shares the end's x, so the curve arrives there vertically. Its y is a
    // third of the way from start to end: 200 and 500 give 300.
    const engine::Point control(saveLocation_.x, saveLocation_.y - dy / 1.5f);
    const int segments = segmentsFor(dy);
    engine::logDebug(kGameLogTag, "dy %f", dy);
    drawQuadBezier(renderer, nodeToWorld, startLocation_, control, saveLocation_, 255, 255, 255,
                   255, kOutlineWidth, segments);
    drawQuadBezier(renderer, nodeToWorld, startLocation_, control, saveLocation_, 255, 124, 181,
                   255, kCoreWidth, segments);
}

void DebugDraw::drawQuadBezier(engine::Renderer& renderer,
                               const engine::AffineTransform& nodeToWorld, engine::Point origin,
                               engine::Point control, engine::Point destination, unsigned char r,
                               unsigned char g, unsigned char b, unsigned char a, float width,
                               int segments) {
    if (segments <= 0) {
        return;
    }
    renderer.setLineWidth(width);
    renderer.setDrawColor(engine::Color4B{r, g, b, a});
    engine::Point previous = origin;
    float t = 0;
    for (int i = 0; i <= segments; ++i) {
        const float u = 1 - t;
        const engine::Point point =
            origin * (u * u) + control * (2 * u * t) + destination * (t * t);
        // At i = 0 the line has no length, and at i = 1 previous is still the origin; the first
        // joint between two segments is met at i = 2.
        if (i > 1) {
            renderer.drawCircle(previous, kJointRadius, static_cast<float>(M_PI), kJointSegments,
                                false, nodeToWorld);
        }
        renderer.drawLine(previous, point, nodeToWorld);
        previous = point;
        t += 1.0f / static_cast<float>(segments);
    }
}
