#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {

// A menu item shown by one of three nodes: normal, selected (while the
// finger is on it) and disabled. A missing selected or disabled node shows
// the normal one instead. Content size is the normal node's.
class MenuItemSprite : public MenuItem {
  public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback cb);
    bool init(Node* normal, Node* selected, Node* disabled, Callback cb);

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }
    void setNormalImage(Node* node);
    void setSelectedImage(Node* node);
    void setDisabledImage(Node* node);
    // The node showing now.
    Node* shownImage() const;
    // Picture of the image showing now.
    std::string pictureName() const override;

  private:
    void replace(Node*& slot, Node* node);
    void updateShown();

    Node* normal_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
