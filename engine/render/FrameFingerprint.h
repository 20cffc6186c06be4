#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// A renderer that draws nothing and sums up a frame in one 64-bit number:
// every call, picture, transform, colour, text and primitive goes in, so two
// frames with the same fingerprint look the same. The director uses it to
// leave a still screen alone instead of drawing it sixty times a second.
class FrameFingerprint : public Renderer {
  public:
    void beginFrame(Color4F clear, float viewScale) override;
    void endFrame() override {}
    void drawSprite(const SpriteQuad& quad, const AffineTransform& nodeToWorld) override;
    void drawColorRect(const Rect& local, const AffineTransform& nodeToWorld,
                       Color4B color) override;
    void drawLabel(const Label& label, const AffineTransform& nodeToWorld) override;
    void drawTransition(const TransitionFrame& transition, const std::function<void()>& drawOut,
                        const std::function<void()>& drawIn) override;
    void setLineWidth(float width) override;
    void setDrawColor(Color4B color) override;
    void drawLine(Point a, Point b, const AffineTransform& nodeToWorld) override;
    void drawCircle(Point centre, float radius, float angleRad, int segments, bool lineToCentre,
                    const AffineTransform& nodeToWorld) override;
    void drawQuadBezier(Point origin, Point control, Point dest, int segments,
                        const AffineTransform& nodeToWorld) override;

    uint64_t value() const { return hash_; }
    // Pictures of the frame that are not textures yet (Texture::isPending:
    // still decoding, or decoded and not yet made into a texture). Only the
    // scenes a transition shows are counted.
    size_t waitingPictures() const { return waitingPictures_; }

  private:
    void mix(uint64_t v);
    void mix(float v);
    void mix(Point p);
    void mix(const Rect& r);
    void mix(Color4B c);
    void mix(const AffineTransform& t);
    void mixText(const std::string& text);

    uint64_t hash_ = 0;
    size_t waitingPictures_ = 0;
};

}  // namespace engine
