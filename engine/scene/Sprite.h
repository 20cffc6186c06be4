#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

// A picture (or a sub-rectangle of one), or an empty sprite. An empty
// sprite with a non-empty texture rectangle draws a solid rectangle of its
// colour and opacity. Anchor point defaults to the centre.
class Sprite : public Node {
  public:
    // Empty: no texture, texture rectangle (0, 0, 0, 0).
    static Sprite* create();
    // nullptr when the picture is missing.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture, const Rect* rect = nullptr);

    bool init() override;
    bool init(const std::string& file) { return initWithFile(file); }
    bool init(const std::string& file, const Rect& rect);
    bool init(Texture* texture, const Rect* rect) { return initWithTexture(texture, rect); }

    // Re-initialisation in place: replaces the texture, the texture rectangle
    // (the whole picture) and so the content size, and resets colour to
    // white, opacity to 255 and the anchor to the centre. Position, scale,
    // rotation, visibility, z-order, tag, children and running actions stay.
    // A missing picture leaves the sprite unchanged and returns false.
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithTexture(Texture* texture, const Rect* rect = nullptr);

    // Sets the rectangle of the picture shown; the content size follows it.
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const { return textureRect_; }
    Texture* getTexture() const { return texture_.get(); }
    // Swaps only the picture (whole texture): colour, opacity, anchor and
    // everything else stay. Used by frame animations.
    void setDisplayTexture(Texture* texture);

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    // The bare file name the picture was loaded from ("" when empty or built
    // from a texture without a name).
    std::string pictureName() const override { return pictureName_; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  private:
    void resetLook();

    RefPtr<Texture> texture_;
    Rect textureRect_;
    std::string pictureName_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
