/*
 * Builds a wait whose whole effect is the time that ActionInterval counts off.
 */
#include "engine/actions/DelayTime.h"

#include "engine/core/Create.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return engine::create<DelayTime>(duration);
}

DelayTime* DelayTime::clone() const {
    return create(duration_);
}

}  // namespace engine
