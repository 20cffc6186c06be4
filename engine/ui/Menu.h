#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;

// A layer of menu items. Targeted touch handler, priority kDefaultPriority,
// swallowing. A touch that begins on an enabled, visible item of a visible
// menu (whose ancestors are visible too) is taken; the item shows its
// selected image while the finger is on it and is activated when the finger
// is lifted on it. Positioned at the centre of the window by default; items
// are placed relative to it.
class Menu : public Layer {
  public:
    static constexpr int kDefaultPriority = -128;
    static constexpr float kDefaultPadding = 5;

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override;
    bool init(const std::vector<MenuItem*>& items);

    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);

    // Disabling lets go of a touch in progress without activating anything.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void registerWithTouchDispatcher() override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

  private:
    MenuItem* itemForTouch(Touch* touch) const;
    bool isShownOnScreen() const;
    // Forgets the touch in progress: the item shows its normal image again.
    void letGo();

    // Kept alive: a call-back may take the item out of the menu mid-touch.
    RefPtr<MenuItem> selectedItem_;
    int touchId_ = -1;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
