#pragma once

#include <functional>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color4B.h"
#include "engine/core/Color4F.h"
#include "engine/core/Point.h"
#include "engine/core/Rect.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/TransitionFrame.h"

namespace engine {

class Label;

// What the scene graph draws with. The director calls beginFrame, visits
// the running scene (which calls the draw functions) and calls endFrame.
// All transforms map node space to design points in the window. A renderer
// is given what it needs (the clear colour and view scale of the frame,
// plain quads) and never reaches back into the director or the scene.
class Renderer {
  public:
    virtual ~Renderer();

    // `viewScale`: window pixels per design point for this frame.
    virtual void beginFrame(Color4F clear, float viewScale) = 0;
    virtual void endFrame() = 0;
    // The quad's texture rectangle, or a solid rectangle of its colour and
    // opacity when it has no texture.
    virtual void drawSprite(const SpriteQuad& quad, const AffineTransform& nodeToWorld) = 0;
    virtual void drawColorRect(const Rect& local, const AffineTransform& nodeToWorld,
                               Color4B color) = 0;
    virtual void drawLabel(const Label& label, const AffineTransform& nodeToWorld) = 0;
    // Draws a transition frame; drawOut/drawIn draw the two scenes.
    virtual void drawTransition(const TransitionFrame& transition,
                                const std::function<void()>& drawOut,
                                const std::function<void()>& drawIn) = 0;

    // primitives for Node::draw (the transform applies to all points)
    virtual void setLineWidth(float width) = 0;
    virtual void setDrawColor(Color4B color) = 0;
    virtual void drawLine(Point a, Point b, const AffineTransform& nodeToWorld) = 0;
    virtual void drawCircle(Point centre, float radius, float angleRad, int segments,
                            bool lineToCentre, const AffineTransform& nodeToWorld) = 0;
    virtual void drawQuadBezier(Point origin, Point control, Point dest, int segments,
                                const AffineTransform& nodeToWorld) = 0;
};

}  // namespace engine
