/*
 * Joins two mirrored power curves at the middle of the duration.
 */
#include "engine/actions/EaseInOut.h"

#include <cmath>

#include "engine/core/Create.h"

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* inner, float rate) {
    return engine::create<EaseInOut>(inner, rate);
}

bool EaseInOut::init(ActionInterval* inner, float rate) {
    rate_ = rate;
    return ActionEase::init(inner);
}

// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; both halves meet at 0.5.
float EaseInOut::ease(float t) const {
    t *= 2;
    if (t < 1) {
        return 0.5f * std::pow(t, rate_);
    }
    return 1.0f - 0.5f * std::pow(2.0f - t, rate_);
}

EaseInOut* EaseInOut::clone() const {
    return create(inner_->clone(), rate_);
}

}  // namespace engine
