/*
 * Bends time along four parabolas that meet at the value 1.
 */
#include "engine/actions/EaseBounceOut.h"

#include "engine/core/Create.h"

namespace engine {

EaseBounceOut* EaseBounceOut::create(ActionInterval* inner) {
    return engine::create<EaseBounceOut>(inner);
}

// Each branch shifts t to the lowest point of its arc. At t = 1/2.75 the first arc reaches 1, and
// the second starts there as 0.25 + 0.75 = 1.
float EaseBounceOut::ease(float t) const {
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f) {
        return k * t * t;
    }
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

EaseBounceOut* EaseBounceOut::clone() const {
    return create(inner_->clone());
}

}  // namespace engine
