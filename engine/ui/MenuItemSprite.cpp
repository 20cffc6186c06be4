/*
 * Holds up to three child nodes and keeps one of them visible. A new node goes in through replace;
 * both that and a change of state end in updateShown, which takes its choice from shownImage. The
 * enabled and selected flags live in the base class, so the overrides update it first and refresh
 * afterwards.
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/core/Create.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback cb) {
    return engine::create<MenuItemSprite>(normal, selected, disabled, std::move(cb));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback cb) {
    // The normal node is required because it is what shownImage falls back on and what sets the
    // content size.
    if (normal == nullptr || !MenuItem::init(std::move(cb))) {
        return false;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replace(Node*& slot, Node* node) {
    // Setting the same node again must not go through removal, which would clean it up and could
    // drop its last reference.
    if (slot == node) {
        return;
    }
    if (slot != nullptr) {
        removeChild(slot, true);
    }
    slot = node;
    if (node != nullptr) {
        // With anchor and position at zero the image's corner meets the item's, so it lines up
        // with the content box.
        node->setAnchorPoint(Point(0, 0));
        node->setPosition(Point(0, 0));
        addChild(node);
    }
    updateShown();
}

void MenuItemSprite::setNormalImage(Node* node) {
    replace(normal_, node);
    // Clearing the normal node leaves the last content size in place.
    if (normal_ != nullptr) {
        setContentSize(normal_->getContentSize());
    }
}

void MenuItemSprite::setSelectedImage(Node* node) {
    replace(selectedImage_, node);
}

void MenuItemSprite::setDisabledImage(Node* node) {
    replace(disabled_, node);
}

Node* MenuItemSprite::shownImage() const {
    // Disabled goes before selected: a disabled item under a finger shows its disabled node, or
    // the normal one when it has none.
    if (!isEnabled() && disabled_ != nullptr) {
        return disabled_;
    }
    if (isEnabled() && isSelected() && selectedImage_ != nullptr) {
        return selectedImage_;
    }
    return normal_;
}

void MenuItemSprite::updateShown() {
    Node* shown = shownImage();
    for (Node* n : {normal_, selectedImage_, disabled_}) {
        if (n != nullptr) {
            n->setVisible(n == shown);
        }
    }
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateShown();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateShown();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateShown();
}

std::string MenuItemSprite::pictureName() const {
    Node* shown = shownImage();
    return shown != nullptr ? shown->pictureName() : std::string();
}

}  // namespace engine
