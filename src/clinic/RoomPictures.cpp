/*
 * Builds sprites and buttons that exist even when their picture does not load, and converts
 * top-left points. Both button helpers take their normal image from sprite(), so they share its
 * empty fallback.
 */
#include "clinic/RoomPictures.h"

#include "app/Common.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"

engine::Sprite* RoomPictures::sprite(const std::string& file) {
    engine::Sprite* picture = engine::Sprite::create(file);
    return picture != nullptr ? picture : engine::Sprite::create();
}

engine::MenuItemSprite* RoomPictures::greyButton(const std::string& file,
                                                 engine::MenuItem::Callback callback) {
    return engine::MenuItemSprite::create(sprite(file), Common::setGrayFromSpriteImage(file),
                                          nullptr, std::move(callback));
}

engine::MenuItemSprite* RoomPictures::plainButton(const std::string& file,
                                                  engine::MenuItem::Callback callback) {
    return engine::MenuItemSprite::create(sprite(file), nullptr, nullptr, std::move(callback));
}

engine::Point RoomPictures::fromTopLeft(engine::Point topLeft) {
    const float height = engine::Director::instance().getWinSize().height;
    // In a window 768 high, a point 100 below the top edge gets y = 668.
    return engine::Point(topLeft.x, height - topLeft.y);
}
