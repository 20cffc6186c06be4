/*
 * Fills the slots of one page, lays their tools out across the window and hands the slots back as
 * a list. Tags and places follow the slot, not the number of tools present, so a missing tool
 * shifts none of the others.
 */
#include "clinic/MenuPageItemLayer.h"

#include "engine/core/Create.h"
#include "engine/scene/Director.h"
#include "tools/AbstractItem.h"

namespace {

// The tools stand in the window's quarters; the middle one a little higher.
struct SlotPlace {
    float widthShare;
    float heightDivisor;
};
constexpr SlotPlace kSlots[] = {{0.25f, 8}, {0.5f, 5}, {0.75f, 8}};

}  // namespace

MenuPageItemLayer* MenuPageItemLayer::layer() {
    return engine::create<MenuPageItemLayer>();
}

void MenuPageItemLayer::createItems(const engine::Array<AbstractItem>& tools, int baseY,
                                    int lastTag) {
    const float w = engine::Director::instance().getWinSize().width;
    lastItemList_ = tools;
    for (size_t i = 0; i < items_.size(); ++i) {
        // A list that is too short and a null entry both leave the slot null.
        AbstractItem* tool = i < tools.size() ? tools[i].get() : nullptr;
        items_[i] = tool;
        if (tool == nullptr) {
            continue;
        }
        const float h = tool->getContentSize().height;
        tool->setTag(lastTag - 2 + static_cast<int>(i));
        // The x is cut to a whole number: in a window 1022 wide the left tool stands at 255, not
        // 255.5.
        tool->setPosition(static_cast<float>(static_cast<int>(w * kSlots[i].widthShare)),
                          static_cast<float>(baseY) + h / kSlots[i].heightDivisor);
        addChild(tool);
    }
}

engine::Array<AbstractItem> MenuPageItemLayer::getListItem() const {
    engine::Array<AbstractItem> list;
    for (AbstractItem* tool : items_) {
        if (tool != nullptr) {
            list.emplace_back(tool);
        }
    }
    return list;
}
