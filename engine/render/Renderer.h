#pragma once

#include <functional>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color4B.h"
#include "engine/core/Color4F.h"
#include "engine/core/Point.h"
#include "engine/core/Rect.h"

namespace engine {

class Label;
class Sprite;
class Transition;

// What the scene graph draws with. The director calls beginFrame, visits
// the running scene (which calls the draw functions) and calls endFrame.
// All transforms map node space to design points in the window.
class Renderer {
  public:
    virtual ~Renderer();

    virtual void beginFrame(Color4F clear) = 0;
    virtual void endFrame() = 0;
    // The sprite's texture rectangle, or a solid rectangle of its colour and
    // opacity when it has no texture.
    virtual void drawSprite(const Sprite& sprite, const AffineTransform& nodeToWorld) = 0;
    virtual void drawColorRect(const Rect& local, const AffineTransform& nodeToWorld,
                               Color4B color) = 0;
    virtual void drawLabel(const Label& label, const AffineTransform& nodeToWorld) = 0;
    // Draws a transition frame; drawOut/drawIn draw the two scenes.
    virtual void drawTransition(const Transition& transition, const std::function<void()>& drawOut,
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
