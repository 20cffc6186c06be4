// The room's button column and zoom picker: the column is built with the
// room and pops in when the note is first put away; the magnifying glass
// opens the picker, whose icons and outside taps come back here. Opening the
// zoom views themselves belongs to the zoom switching.
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomLayer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "overlays/NoteHeathPopupLayer.h"
#include "zoom/ZoomLayer.h"

namespace {
constexpr const char* kGlassInRoom = "dia_glass_1.png";
constexpr const char* kGlassInZoom = "dia_glass_2.png";
}  // namespace

void ClinicRoomLayer::addButtonColumn() {
    buttonControl_ = ButtonControlLayer::layer();
    buttonControl_->setDelegate(this);
    buttonControl_->getPMenu()->setTouchPriority(ButtonControlLayer::kMenuPriority);
    buttonControl_->getXRayBtn()->setEnabled(true);
    buttonControl_->getXRayBtn()->setOpacity(255);
    addChild(buttonControl_, kZButtonColumn);
}

void ClinicRoomLayer::setButtonColumnTouch(bool on) {
    buttonControl_->getPMenu()->setTouchEnabled(on);
}

void ClinicRoomLayer::showZoomLayer(bool show) {
    if (medicalNote_ == nullptr || !medicalNote_->getIsCheckShowNote() || !hasPatient()) {
        return;
    }
    if (show) {
        if (zoomPicker_ != nullptr) {
            return;
        }
        state_.setZoomOpen(true);
        buttonControl_->changeZoomBtnImg(kGlassInZoom);
        setButtonColumnTouch(false);
        stopShowPartHint();
        medicalNote_->setDisableBackButton();
        zoomPicker_ = ZoomLayer::layer();
        zoomPicker_->setDelegate(this);
        addChild(zoomPicker_, kZZoomPicker);
        zoomPicker_->setIsTouchable(true);
        setPauseTouch(false);
        // The stethoscope's button would otherwise be pressable through the
        // picker's dimming.
        setStethoscopeTouch(false);
        return;
    }
    state_.setZoomOpen(false);
    showStethoscope();
    buttonControl_->changeZoomBtnImg(kGlassInRoom);
    buttonControl_->getXRayBtn()->setVisible(true);
    setButtonColumnTouch(true);
    medicalNote_->setEnableBackButton();
    setPauseTouch(true);
    buttonControl_->setZoomFlag(false);
    showPartHint();
}

void ClinicRoomLayer::hideZoomLayer() {
    buttonControl_->getXRayBtn()->setVisible(true);
    buttonControl_->setZoomFlag(false);
    if (medicalNote_ != nullptr) {
        medicalNote_->setEnableBackButton();
    }
    setButtonColumnTouch(true);
    buttonControl_->changeZoomBtnImg(kGlassInRoom);
    setPauseTouch(true);
    setStethoscopeTouch(true);
    if (zoomPicker_ != nullptr) {
        zoomPicker_->setIsTouchable(false);
        zoomPicker_->removeFromParentAndCleanup(true);
        zoomPicker_ = nullptr;
    }
    state_.setZoomOpen(false);
    showPartHint();
}

void ClinicRoomLayer::zoomPartCharacter(int zoomPart) {
    if (!hasPatient()) {
        return;
    }
    buttonControl_->getXRayBtn()->setVisible(false);
    setPauseTouch(true);
    buttonControl_->changeZoomBtnImg(kGlassInZoom);
    buttonControl_->setZoomFlag(false);
    state_.setZoomOpen(true);
    if (zoomPicker_ != nullptr) {
        zoomPicker_->removeFromParentAndCleanup(true);
        zoomPicker_ = nullptr;
        buttonControl_->setZoomFlag(true);
        if (medicalNote_ != nullptr) {
            medicalNote_->setEnableBackButton();
        }
        setButtonColumnTouch(true);
        setStethoscopeTouch(true);
    }
    if (zoomPart >= ZoomPartEye && zoomPart <= ZoomPartBody) {
        hideStethoscope();
    } else {
        showStethoscope();
    }
    showPartHint();
}
