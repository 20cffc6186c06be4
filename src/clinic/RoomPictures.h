#pragma once

#include <string>

#include "engine/core/Point.h"
#include "engine/ui/MenuItem.h"

namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine

// Picture helpers shared by the clinic room and its overlays. A missing
// picture has already been logged by the texture cache; these hand back an
// empty sprite in its place so that layouts and pointers stay valid and the
// screen keeps working without it.
class RoomPictures {
  public:
    // A sprite of `file`, or an empty one when the picture is missing.
    static engine::Sprite* sprite(const std::string& file);
    // A button showing `file`, with the greyed copy as its pressed image.
    static engine::MenuItemSprite* greyButton(const std::string& file,
                                              engine::MenuItem::Callback callback);
    // A button showing `file` whether pressed or not.
    static engine::MenuItemSprite* plainButton(const std::string& file,
                                               engine::MenuItem::Callback callback);
    // A point given from the top-left corner of the window, in the engine's
    // bottom-left system.
    static engine::Point fromTopLeft(engine::Point topLeft);
};
