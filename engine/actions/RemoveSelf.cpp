/*
 * Detaches the target from its parent, with clean-up, when updated; an action without a target
 * does nothing.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/core/Create.h"
#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create() {
    return engine::create<RemoveSelf>();
}

void RemoveSelf::update(float) {
    if (target_ != nullptr) {
        target_->removeFromParentAndCleanup(true);
    }
}

}  // namespace engine
