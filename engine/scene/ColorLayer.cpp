/*
 * Keeps a fill colour as the node's separate colour and opacity and joins them again at each draw,
 * so the current values are what gets painted.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/core/Create.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

ColorLayer* ColorLayer::create(Color4B color) {
    return engine::create<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(Color4B color, float width, float height) {
    return engine::create<ColorLayer>(color, width, height);
}

bool ColorLayer::init(Color4B color) {
    // Design units, not pixels: a 960x1600 frame at design width 480 gives 480x800.
    Size win = Director::instance().getWinSize();
    return init(color, win.width, win.height);
}

bool ColorLayer::init(Color4B color, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Size size = getContentSize();
    // The rectangle is in the node's own space, from its origin; nodeToWorld places it.
    renderer.drawColorRect(Rect(0, 0, size.width, size.height), nodeToWorld,
                           Color4B(getColor(), getOpacity()));
}

}  // namespace engine
