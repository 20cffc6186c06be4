/*
 * Makes the target visible when updated; an action without a target does nothing.
 */
#include "engine/actions/Show.h"

#include "engine/core/Create.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    return engine::create<Show>();
}

void Show::update(float) {
    if (target_ != nullptr) {
        target_->setVisible(true);
    }
}

}  // namespace engine
