#pragma once

#include <array>

#include "engine/core/Array.h"
#include "engine/scene/Layer.h"
#include "tools/ToolCatalog.h"

class AbstractItem;

// One page of the tool menu: three tools side by side, left, middle and
// right, standing on the menu bar.
class MenuPageItemLayer : public engine::Layer {
  public:
    static MenuPageItemLayer* layer();

    // Takes the page's three tools (left, middle, right; a missing one may
    // be nullptr), tags them lastTag - 2, lastTag - 1 and lastTag, stands
    // them on `baseY` and adds them to the page.
    void createItems(const engine::Array<AbstractItem>& tools, int baseY, int lastTag);
    // A new list of the page's tools, left to right (missing ones left out).
    engine::Array<AbstractItem> getListItem() const;

    AbstractItem* getLeftItem() const { return items_[0]; }
    AbstractItem* getMiddleItem() const { return items_[1]; }
    AbstractItem* getRightItem() const { return items_[2]; }
    // The tool standing in a slot of the page (nullptr when it is missing).
    AbstractItem* getItem(ToolSlot slot) const { return items_.at(static_cast<size_t>(slot)); }

  private:
    std::array<AbstractItem*, 3> items_{};
    engine::Array<AbstractItem> lastItemList_;
};
