#pragma once

#include <string>

#include "engine/ui/MenuItemSprite.h"

namespace engine {

// A menu item from picture files. An empty selected or disabled name means
// none (the normal picture shows). nullptr when the normal picture is missing.
class MenuItemImage : public MenuItemSprite {
  public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 Callback cb);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Callback cb);
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
              Callback cb);
};

}  // namespace engine
