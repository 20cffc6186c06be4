/*
 * Keeps one frame of draw calls in memory for code that wants to check what was drawn. Drawing
 * fills the list between beginFrame and endFrame, and the accessors read it until the next
 * beginFrame clears it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawCall.h"
#include "engine/render/Renderer.h"

namespace engine {

// A device-free renderer that records the draw calls of the latest frame.
class RecordingRenderer : public Renderer {
  public:
    void beginFrame(Color4F clear, float viewScale) override;
    void endFrame() override;
    void drawSprite(const SpriteQuad& quad, const AffineTransform& nodeToWorld) override;
    void drawColorRect(const Rect& local, const AffineTransform& nodeToWorld,
                       Color4B color) override;
    void drawLabel(const Label& label, const AffineTransform& nodeToWorld) override;
    void drawTransition(const TransitionFrame& transition, const std::function<void()>& drawOut,
                        const std::function<void()>& drawIn) override;
    // The two setters add no entry of their own; their values show up in the entries recorded
    // afterwards.
    void setLineWidth(float width) override { lineWidth_ = width; }
    void setDrawColor(Color4B color) override { drawColor_ = color; }
    void drawLine(Point a, Point b, const AffineTransform& nodeToWorld) override;
    void drawCircle(Point centre, float radius, float angleRad, int segments, bool lineToCentre,
                    const AffineTransform& nodeToWorld) override;
    void drawQuadBezier(Point origin, Point control, Point dest, int segments,
                        const AffineTransform& nodeToWorld) override;

    // Calls of the frame being drawn, or of the last finished frame.
    const std::vector<DrawCall>& calls() const { return calls_; }
    // Calls whose name is `name`.
    std::vector<DrawCall> callsNamed(const std::string& name) const;
    // Counts calls to endFrame since construction or the last clear(), so a frame still being
    // drawn is not included.
    unsigned long frameCount() const { return frames_; }
    Color4F lastClearColor() const { return clear_; }
    // Empties the list and the frame count, not the drawing state.
    void clear();

  private:
    // The single place where entries are made; world must already be transformed.
    void add(DrawCall::Type type, std::string name, const Rect& world, Color4B color);

    // Kept in call order. A reference from calls() sees this list change with the next frame, so
    // copy it to compare frames.
    std::vector<DrawCall> calls_;
    unsigned long frames_ = 0;
    Color4F clear_;
    float lineWidth_ = 1;
    // Used for lines, circles and curves; the other calls bring their own colour.
    Color4B drawColor_;
};

}  // namespace engine
