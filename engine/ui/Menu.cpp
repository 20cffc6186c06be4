/*
 * Holds a layer of items and follows one finger across them. onTouchBegan claims a touch that hits
 * an item, onTouchMoved carries the highlight along, and onTouchEnded activates whatever is still
 * highlighted. Cancelling, disabling and leaving the stage go through letGo, which drops the touch
 * without activating. tracking_ and touchId_ bind these calls to a single touch, so other fingers
 * are ignored. The align methods lay the children out around the menu's own origin.
 */
#include "engine/ui/Menu.h"

#include <algorithm>

#include "engine/core/Create.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItem.h"

namespace engine {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createWithArray(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return engine::create<Menu>(items);
}

bool Menu::init() {
    return init(std::vector<MenuItem*>());
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) {
        return false;
    }
    // registerWithTouchDispatcher reads the priority and the swallowing flag, so they are set
    // before touches are enabled.
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    Size win = Director::instance().getWinSize();
    setPosition(Point(win.width / 2, win.height / 2));
    int z = 0;
    for (MenuItem* item : items) {
        // Null entries are skipped and use up no z: for {a, null, b}, a gets 0 and b gets 1.
        if (item != nullptr) {
            Node::addChild(item, z++);
        }
    }
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::instance().getTouchDispatcher().addTargetedHandler(this, getTouchPriority(),
                                                                 isSwallowsTouches());
}

// Walks up to the root, since a hidden ancestor hides the menu while its own flag still says
// visible.
bool Menu::isShownOnScreen() const {
    for (const Node* n = this; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    // Item boxes are in the menu's space, so the touch is brought there before the test.
    Point local = convertToNodeSpace(touch->getLocation());
    const auto& kids = getChildren();
    // Topmost first.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        // Children that are not menu items give null here and are passed over.
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item != nullptr && item->isVisible() && item->isEnabled() &&
            item->rect().containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        letGo();
    }
}

bool Menu::onTouchBegan(Touch* touch) {
    // A second finger is refused while the first is still tracked.
    if (tracking_ || !enabled_ || !isRunning() || !isShownOnScreen()) {
        return false;
    }
    MenuItem* item = itemForTouch(touch);
    if (item == nullptr) {
        return false;
    }
    tracking_ = true;
    touchId_ = touch->getId();
    selectedItem_.reset(item);
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_ || touch->getId() != touchId_) {
        return;
    }
    MenuItem* item = itemForTouch(touch);
    // Also true when the finger was on no item and still is on none.
    if (item == selectedItem_.get()) {
        return;
    }
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    // Null when the finger slid off. The touch stays tracked, so sliding back onto an item selects
    // it again.
    selectedItem_.reset(item);
    if (item != nullptr) {
        item->selected();
    }
}

void Menu::onTouchEnded(Touch* touch) {
    if (!tracking_ || touch->getId() != touchId_) {
        return;
    }
    tracking_ = false;
    // The local reference keeps the item alive through its call-back. The menu's own state is
    // cleared first, so the call-back finds no touch in progress.
    RefPtr<MenuItem> item = selectedItem_;
    selectedItem_.reset(nullptr);
    if (item) {
        item->unselected();
        // An item taken out of the menu meanwhile does nothing.
        if (item->getParent() == this) {
            item->activate();
        }
    }
}

void Menu::onTouchCancelled(Touch* touch) {
    if (tracking_ && touch->getId() == touchId_) {
        letGo();
    }
}

void Menu::letGo() {
    tracking_ = false;
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    selectedItem_.reset(nullptr);
}

void Menu::onExit() {
    // Done before the layer exits, so no item is left highlighted for the next time the menu is
    // shown.
    letGo();
    Layer::onExit();
}

void Menu::alignItemsHorizontally() {
    alignItemsHorizontallyWithPadding(kDefaultPadding);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const auto& kids = getChildren();
    // Starts one padding short because the loop adds one per item, while only the gaps between
    // items count. Widths 40 and 60 with padding 5 give 105, which puts the centres at -32.5 and
    // 22.5.
    float width = -padding;
    for (Node* n : kids) {
        width += n->getContentSize().width * n->getScaleX() + padding;
    }
    float x = -width / 2;
    for (Node* n : kids) {
        float w = n->getContentSize().width * n->getScaleX();
        n->setPosition(Point(x + w / 2, 0));
        x += w + padding;
    }
}

void Menu::alignItemsVertically() {
    alignItemsVerticallyWithPadding(kDefaultPadding);
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const auto& kids = getChildren();
    float height = -padding;
    for (Node* n : kids) {
        height += n->getContentSize().height * n->getScaleY() + padding;
    }
    // Starts at the top edge and works down, so the first item is the highest. Heights 20 and 30
    // with padding 5 give centres at 17.5 and -12.5.
    float y = height / 2;
    for (Node* n : kids) {
        float h = n->getContentSize().height * n->getScaleY();
        n->setPosition(Point(0, y - h / 2));
        y -= h + padding;
    }
}

}  // namespace engine
