/*
 * Turns each draw call into a DrawCall entry with its box in world space, so a frame can be
 * inspected without a device. beginFrame empties the list, the draw methods compute a box and pass
 * it to add(), and endFrame counts the frame. Line width and draw colour are kept as state between
 * calls and copied into entries as these are made.
 */
#include "engine/render/RecordingRenderer.h"

#include "engine/ui/Label.h"

namespace engine {

namespace {
// Sprites and labels start at their local origin, so a size is enough to make the box that the
// transform is then applied to.
Rect sizeRect(Size s) {
    return Rect(0, 0, s.width, s.height);
}
}  // namespace

// Only the list is emptied; line width and draw colour carry over from the previous frame.
void RecordingRenderer::beginFrame(Color4F clear, float) {
    calls_.clear();
    clear_ = clear;
}

void RecordingRenderer::endFrame() {
    ++frames_;
}

// Also restarts the frame count, but keeps the clear colour, line width and draw colour.
void RecordingRenderer::clear() {
    calls_.clear();
    frames_ = 0;
}

void RecordingRenderer::add(DrawCall::Type type, std::string name, const Rect& world,
                            Color4B color) {
    DrawCall call;
    call.type = type;
    call.name = std::move(name);
    call.worldRect = world;
    call.color = color;
    // Copied into every entry, whatever its type, so a later setLineWidth does not change calls
    // already recorded.
    call.lineWidth = lineWidth_;
    calls_.push_back(std::move(call));
}

void RecordingRenderer::drawSprite(const SpriteQuad& quad, const AffineTransform& t) {
    // The picture name is kept only if there is a texture; otherwise the entry is nameless.
    std::string name = quad.texture != nullptr ? std::string(quad.picture) : std::string();
    add(DrawCall::Type::Sprite, std::move(name), t.apply(sizeRect(quad.size)),
        Color4B(quad.color, quad.opacity));
}

void RecordingRenderer::drawColorRect(const Rect& local, const AffineTransform& t, Color4B color) {
    add(DrawCall::Type::ColorRect, {}, t.apply(local), color);
}

void RecordingRenderer::drawLabel(const Label& label, const AffineTransform& t) {
    add(DrawCall::Type::Label, label.getString(), t.apply(sizeRect(label.getContentSize())),
        Color4B(label.getColor(), label.getOpacity()));
}

// The marker comes before the calls of both scenes. Both are drawn whatever the transition shows
// at this moment, unlike in FrameFingerprint, so calls of a scene not yet visible are recorded
// too.
void RecordingRenderer::drawTransition(const TransitionFrame& transition,
                                       const std::function<void()>& drawOut,
                                       const std::function<void()>& drawIn) {
    add(DrawCall::Type::Transition, transition.incoming, Rect(), Color4B());
    drawOut();
    drawIn();
}

void RecordingRenderer::drawLine(Point a, Point b, const AffineTransform& t) {
    Point p = t.apply(a), q = t.apply(b);
    // Each end becomes a box of no size, and their union spans the line. The points are
    // transformed first, so the box fits the line as drawn.
    add(DrawCall::Type::Line, {}, Rect(p, Size()).unionWith(Rect(q, Size())), drawColor_);
}

void RecordingRenderer::drawCircle(Point centre, float radius, float, int, bool,
                                   const AffineTransform& t) {
    // A centre of (50, 50) and radius 10 give a local box at (40, 40) with sides of 20. Angle,
    // segments and the centre line do not affect it.
    Rect local(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
    add(DrawCall::Type::Circle, {}, t.apply(local), drawColor_);
}

void RecordingRenderer::drawQuadBezier(Point origin, Point control, Point dest, int,
                                       const AffineTransform& t) {
    // The curve stays inside the triangle of its three points, so this box contains it but may be
    // larger, as the control point usually lies off the curve.
    Rect box = Rect(t.apply(origin), Size())
                   .unionWith(Rect(t.apply(control), Size()))
                   .unionWith(Rect(t.apply(dest), Size()));
    add(DrawCall::Type::QuadBezier, {}, box, drawColor_);
}

std::vector<DrawCall> RecordingRenderer::callsNamed(const std::string& name) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls_) {
        if (c.name == name) {
            // Entries are copied, so the result stays valid after the next beginFrame empties the
            // list.
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace engine
