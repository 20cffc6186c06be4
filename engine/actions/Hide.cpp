/*
 * Hides the target when the action is stepped; without a target it does nothing.
 */
#include "engine/actions/Hide.h"

#include "engine/core/Create.h"
#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
    return engine::create<Hide>();
}

void Hide::update(float) {
    if (target_ != nullptr) {
        target_->setVisible(false);
    }
}

}  // namespace engine
