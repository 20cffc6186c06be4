// The room's side of the stethoscope: the stethoscope is its own child
// (Stethoscope); the room's operations for it, and the delegate operations
// through which the tool menu drags its chest piece, are forwards to it.
#include "app/GameLog.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/Stethoscope.h"
#include "engine/platform/Log.h"

bool ClinicRoomLayer::hasPatient() const {
    if (patient_ != nullptr) {
        return true;
    }
    if (!missingPatientLogged_) {
        missingPatientLogged_ = true;
        engine::logDebug(kGameLogTag,
                         "clinic room: no patient, the stethoscope and the buttons stay away");
    }
    return false;
}

void ClinicRoomLayer::animaStethoscope() {
    stethoscope_->animaStethoscope();
}

void ClinicRoomLayer::callEarPhone() {
    stethoscope_->callEarPhone();
}

void ClinicRoomLayer::showStethoscope() {
    stethoscope_->showStethoscope();
    if (state_.isNoteShown() || getZoomPicker() != nullptr) {
        // Shown under the note or the picker (its introduction may end
        // there): it must not be usable through them.
        stethoscope_->setTouchAllowed(false);
    }
}

void ClinicRoomLayer::hideStethoscope() {
    stethoscope_->hideStethoscope();
}

void ClinicRoomLayer::setStethoscopeTouch(bool on) {
    stethoscope_->setTouchAllowed(on);
}

engine::Menu* ClinicRoomLayer::getStethoscopeMenu() const {
    return stethoscope_->getMenu();
}

engine::Sprite* ClinicRoomLayer::getChestPiece() const {
    return stethoscope_->getChestPiece();
}

DebugDraw* ClinicRoomLayer::getTube() const {
    return stethoscope_->getTube();
}

bool ClinicRoomLayer::isEarPhoneApear() {
    return stethoscope_->isEarPhoneApear();
}

void ClinicRoomLayer::setIsEarPhoneApear(bool apear) {
    stethoscope_->setIsEarPhoneApear(apear);
}

bool ClinicRoomLayer::isMovingEarPhone() {
    return stethoscope_->isMovingEarPhone();
}

void ClinicRoomLayer::setIsMovingEarPhone(bool moving) {
    stethoscope_->setIsMovingEarPhone(moving);
}

void ClinicRoomLayer::setMovingEarPhone(engine::Point point) {
    stethoscope_->setMovingEarPhone(point);
}

bool ClinicRoomLayer::checkEarPhoneContentPoint(engine::Point point) {
    return stethoscope_->checkEarPhoneContentPoint(point);
}

void ClinicRoomLayer::hideEarPhone() {
    stethoscope_->hideEarPhone();
}

bool ClinicRoomLayer::getIsEarPhoneRuningBack() {
    return stethoscope_->getIsEarPhoneRuningBack();
}
