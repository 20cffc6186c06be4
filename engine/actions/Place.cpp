/*
 * Sets a stored position when the action is stepped, not when it is created, and does nothing
 * without a target.
 */
#include "engine/actions/Place.h"

#include "engine/core/Create.h"
#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(Point position) {
    return engine::create<Place>(position);
}

bool Place::init(Point position) {
    position_ = position;
    return true;
}

void Place::update(float) {
    if (target_ != nullptr) {
        target_->setPosition(position_);
    }
}

}  // namespace engine
