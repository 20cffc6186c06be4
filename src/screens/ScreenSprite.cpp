/*
 * Builds the sprites that screens place and animate, falling back to a blank sprite when a picture
 * cannot be created.
 */
#include "screens/ScreenSprite.h"

#include "engine/core/Rect.h"
#include "engine/scene/Sprite.h"

engine::Sprite* ScreenSprite::picture(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

engine::Sprite* ScreenSprite::solid(engine::Size size, engine::Color3B color,
                                    unsigned char opacity) {
    engine::Sprite* sprite = engine::Sprite::create();
    // A blank sprite has no picture to take its size from, so the texture rectangle sets the drawn
    // area.
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
    sprite->setColor(color);
    sprite->setOpacity(opacity);
    return sprite;
}
