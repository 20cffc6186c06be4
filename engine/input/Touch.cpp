/*
 * Stores a finger's positions and times. init makes current, previous and start equal, so the
 * first delta is zero; each moveTo shifts current into previous and leaves the start values alone.
 */
#include "engine/input/Touch.h"

namespace engine {

bool Touch::init(int id, Point locationInView, Point location, double time) {
    id_ = id;
    locationInView_ = previousInView_ = locationInView;
    location_ = previous_ = start_ = location;
    startTime_ = time_ = time;
    return true;
}

void Touch::moveTo(Point locationInView, Point location, double time) {
    previousInView_ = locationInView_;
    previous_ = location_;
    locationInView_ = locationInView;
    location_ = location;
    time_ = time;
}

}  // namespace engine
