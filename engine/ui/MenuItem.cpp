#include "engine/ui/MenuItem.h"

namespace engine {

bool MenuItem::init(Callback callback) {
    callback_ = std::move(callback);
    setAnchorPoint(Point(0.5f, 0.5f));
    return Node::init();
}

void MenuItem::activate() {
    if (enabled_ && callback_) {
        // A copy: the call-back may replace it or remove this item.
        Callback cb = callback_;
        cb(this);
    }
}

}  // namespace engine
