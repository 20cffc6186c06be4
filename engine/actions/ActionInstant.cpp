/*
 * Sets done_ and leftover_ before update(1), so a call-back already sees a finished action.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::step(float dt) {
    if (done_) {
        return;
    }
    done_ = true;
    leftover_ = dt;
    update(1.0f);
}

}  // namespace engine
