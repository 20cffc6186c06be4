/*
 * Turns picture names into sprites and leaves the rest to MenuItemSprite, which decides which one
 * shows. The shorter create passes an empty disabled name on to the longer one.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/core/Create.h"
#include "engine/scene/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Callback cb) {
    return create(normal, selected, std::string(), std::move(cb));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback cb) {
    return engine::create<MenuItemImage>(normal, selected, disabled, std::move(cb));
}

bool MenuItemImage::init(const std::string& normal, const std::string& selected,
                         const std::string& disabled, Callback cb) {
    // Not checked here: a null normal sprite makes MenuItemSprite::init return false, and the
    // creation fails with it.
    Sprite* n = Sprite::create(normal);
    Sprite* s = selected.empty() ? nullptr : Sprite::create(selected);
    Sprite* d = disabled.empty() ? nullptr : Sprite::create(disabled);
    return MenuItemSprite::init(n, s, d, std::move(cb));
}

}  // namespace engine
