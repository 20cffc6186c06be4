/*
 * Builds the bounce and returns it without running it. With both constants at 0.1 s the scaling
 * ends after 0.6 s, and only then is `done` called.
 */
#include "clinic/PopIn.h"

#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

engine::Sequence* PopIn::bounce(std::function<void()> done) {
    return engine::Sequence::create({
        engine::DelayTime::create(kDelay),
        engine::ScaleTo::create(kStep, 0.8f),
        engine::ScaleTo::create(kStep, 1.2f),
        engine::ScaleTo::create(kStep, 0.8f),
        engine::ScaleTo::create(kStep, 1.2f),
        engine::ScaleTo::create(kStep, 1.0f),
        engine::CallFunc::create(std::move(done)),
    });
}
