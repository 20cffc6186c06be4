/*
 * Passes each touch phase to the registered recognisers in the order they were added. The list
 * holds plain pointers, so a recogniser has to be removed before it dies. The four phase methods
 * share forEach, which locks the list; while it is locked, a removal only empties a slot, and the
 * outermost pass closes the gaps when it ends.
 */
#include "engine/input/GestureCenter.h"

#include <algorithm>

#include "engine/input/GestureRecognizer.h"

namespace engine {

void GestureCenter::add(GestureRecognizer* recognizer) {
    if (recognizer != nullptr &&
        std::find(recognizers_.begin(), recognizers_.end(), recognizer) == recognizers_.end()) {
        recognizers_.push_back(recognizer);
    }
}

void GestureCenter::remove(GestureRecognizer* recognizer) {
    auto it = std::find(recognizers_.begin(), recognizers_.end(), recognizer);
    if (it == recognizers_.end()) {
        return;
    }
    if (lockDepth_ > 0) {
        *it = nullptr;
        needsCompact_ = true;
    } else {
        recognizers_.erase(it);
    }
}

void GestureCenter::removeAll() {
    if (lockDepth_ > 0) {
        std::fill(recognizers_.begin(), recognizers_.end(), nullptr);
        needsCompact_ = true;
    } else {
        recognizers_.clear();
    }
}

template <class F>
void GestureCenter::forEach(F&& f) {
    ++lockDepth_;
    // Fixed before the calls: a recogniser added by one of them lands past count and waits for the
    // next pass.
    const size_t count = recognizers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (GestureRecognizer* r = recognizers_[i]) {
            f(r);
        }
    }
    // A nested pass leaves the gaps alone, since erasing would shift slots under the outer index.
    if (--lockDepth_ == 0 && needsCompact_) {
        needsCompact_ = false;
        recognizers_.erase(std::remove(recognizers_.begin(), recognizers_.end(), nullptr),
                           recognizers_.end());
    }
}

void GestureCenter::began(Touch* touch) {
    forEach([touch](GestureRecognizer* r) { r->touchBegan(touch); });
}

void GestureCenter::moved(Touch* touch) {
    forEach([touch](GestureRecognizer* r) { r->touchMoved(touch); });
}

void GestureCenter::ended(Touch* touch) {
    forEach([touch](GestureRecognizer* r) { r->touchEnded(touch); });
}

void GestureCenter::cancelled(Touch* touch) {
    forEach([touch](GestureRecognizer* r) { r->touchCancelled(touch); });
}

}  // namespace engine
