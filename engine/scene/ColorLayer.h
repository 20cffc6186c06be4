#pragma once

#include "engine/core/Color4B.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour and opacity over its content size.
class ColorLayer : public Layer {
  public:
    static ColorLayer* create(Color4B color);
    static ColorLayer* create(Color4B color, float width, float height);
    bool init(Color4B color);
    bool init(Color4B color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
};

}  // namespace engine
