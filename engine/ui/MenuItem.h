#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// A tappable item of a Menu. Anchor point (0.5, 0.5).
class MenuItem : public Node {
  public:
    using Callback = std::function<void(MenuItem*)>;

    bool init(Callback callback);
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The finger is on the item / left it.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    // Runs the call-back (when enabled).
    virtual void activate();
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // The item's box in its parent's (the menu's) space.
    Rect rect() const { return boundingBox(); }

  private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
