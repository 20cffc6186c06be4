/*
 * Clears the end state on every start, so a finished action can run again.
 */
#include "engine/actions/FiniteTimeAction.h"

namespace engine {

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
    leftover_ = 0;
}

}  // namespace engine
