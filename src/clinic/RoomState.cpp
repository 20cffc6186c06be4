/*
 * Moves the phase forward only: each step checks the current phase first, so repeating a step
 * changes nothing.
 */
#include "clinic/RoomState.h"

void RoomState::noteOpened() {
    if (phase_ == Phase::WalkIn) {
        phase_ = Phase::Note;
    }
}

bool RoomState::introduce() {
    if (!isIntroPending()) {
        return false;
    }
    phase_ = Phase::Introduced;
    return true;
}

bool RoomState::enableFirstTime() {
    if (phase_ == Phase::Examination) {
        return false;
    }
    phase_ = Phase::Examination;
    return true;
}
