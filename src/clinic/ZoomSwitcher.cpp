/*
 * Moves the room between three states: the plain room, the picker laid over it, and the zoom view
 * of one part. picker_ is set just while the picker is up, and the tool menu holds the part shown,
 * with ZoomPartNone for no view; changeXRayView reads both to decide what to redraw.
 * zoomPartCharacter leads from the picker to a view, hideZoomLayer from the picker back to the
 * room, and showZoomLayer(false) from a view to the room. addZoomView has to come first, since the
 * methods that touch zoomView_ do so without a null check.
 */
#include "clinic/ZoomSwitcher.h"

#include "characters/AbstractCharacter.h"
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/ScrollMenuLayer.h"
#include "data/DataManager.h"
#include "engine/core/Create.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "overlays/NoteHeathPopupLayer.h"
#include "zoom/CharacterZoomLayer.h"
#include "zoom/ZoomLayer.h"

ZoomSwitcher* ZoomSwitcher::create(ClinicRoomLayer* room) {
    return engine::create<ZoomSwitcher>(room);
}

bool ZoomSwitcher::init(ClinicRoomLayer* room) {
    // room_ is used unchecked from here on, so a null room makes init fail.
    if (room == nullptr || !Node::init()) {
        return false;
    }
    room_ = room;
    return true;
}

void ZoomSwitcher::addZoomView(int character) {
    zoomView_ = CharacterZoomLayer::layer();
    // The cast checks nothing: the caller has to pass a patient number from 1 to 7.
    zoomView_->setCharacterNumber(static_cast<Character>(character));
    zoomView_->setAnchorPoint(engine::Point(0, 0));
    zoomView_->setPosition(0, 0);
    zoomView_->addBg();
    zoomView_->setDelegate(room_);
    zoomView_->setVisible(true);
    // The view is attached to the room as a child, and zoomView_ is only a plain pointer to it, so
    // it must not be used once the room has let the view go.
    room_->addChild(zoomView_, kZZoomView);
}

bool ZoomSwitcher::xRayOn() {
    return DataManager::shareDataManager()->getIsXRay();
}

// --- The picker and the way back ----------------------------------------------------

void ZoomSwitcher::showZoomLayer(bool show) {
    NoteHeathPopupLayer* note = room_->getMedicalNote();
    // The check covers both directions: without a patient, or with the note not ready, a zoom view
    // cannot be left through here either.
    if (note == nullptr || !note->getIsCheckShowNote() || room_->getPatient() == nullptr) {
        return;  // the note is down, or has never been put away
    }
    ButtonControlLayer* buttons = room_->getButtonControl();
    ScrollMenuLayer* menu = room_->getToolMenu();
    if (show) {
        // A second press while the picker is up is ignored; otherwise a second picker would cover
        // the first and the pointer to the first would be lost.
        if (picker_ != nullptr) {
            return;
        }
        room_->setIsZoomOpen(true);
        buttons->changeZoomBtnImg(kGlassInZoom);
        // The touch settings changed from here on are undone by whichever method closes the
        // picker, hideZoomLayer or zoomPartCharacter. A new setting here needs its counterpart in
        // both.
        room_->setButtonColumnTouch(false);
        room_->stopShowPartHint();
        note->setDisableBackButton();
        picker_ = ZoomLayer::layer();
        picker_->setDelegate(room_);
        room_->addChild(picker_, kZPicker);
        // Mind the argument: false is passed when the picker opens, true on the paths that return
        // control to the player.
        menu->disableTouch(false);
        picker_->setIsTouchable(true);
        room_->getPauseMenu()->setTouchEnabled(false);
        // The stethoscope's button would otherwise be pressable through the
        // picker's dimming.
        room_->setStethoscopeTouch(false);
        return;
    }
    // From here on a zoom view is being left. The picker needs no removal, as zoomPartCharacter
    // took it away when the view opened.
    room_->setIsZoomOpen(false);
    room_->showStethoscope();
    buttons->changeZoomBtnImg(kGlassInRoom);
    buttons->getXRayBtn()->setVisible(true);
    room_->setButtonColumnTouch(true);
    menu->disableTouch(true);
    // Stopped first, while the view still has its content; backToDefaultCharacter empties it
    // below.
    zoomView_->killAllActions();
    note->setEnableBackButton();
    room_->getPauseMenu()->setTouchEnabled(true);
    backToDefaultCharacter();
    // Asked for last, when the menu's part is already back to ZoomPartNone.
    room_->showPartHint();
}

// Closes the picker without a choice: the zoom view and the menu's part are left as they were. The
// null checks on the note and the picker let it run when either is absent.
void ZoomSwitcher::hideZoomLayer() {
    ButtonControlLayer* buttons = room_->getButtonControl();
    buttons->getXRayBtn()->setVisible(true);
    buttons->setZoomFlag(false);
    room_->getToolMenu()->disableTouch(true);
    if (NoteHeathPopupLayer* note = room_->getMedicalNote()) {
        note->setEnableBackButton();
    }
    room_->setButtonColumnTouch(true);
    buttons->changeZoomBtnImg(kGlassInRoom);
    if (picker_ != nullptr) {
        picker_->setIsTouchable(false);
    }
    room_->getPauseMenu()->setTouchEnabled(true);
    room_->setStethoscopeTouch(true);
    removePicker();
    room_->setIsZoomOpen(false);
    room_->showPartHint();
}

void ZoomSwitcher::removePicker() {
    if (picker_ != nullptr) {
        picker_->removeFromParentAndCleanup(true);
        // The null is what tells others that the picker is gone. With a stale pointer
        // showZoomLayer would refuse to open a new one, and XRayWalk, which asks the room for the
        // picker, would keep the button column still.
        picker_ = nullptr;
    }
}

void ZoomSwitcher::backToDefaultCharacter() {
    room_->getHealBackground()->setVisible(false);
    room_->showStethoscope();
    ButtonControlLayer* buttons = room_->getButtonControl();
    buttons->changeZoomBtnImg(kGlassInRoom);
    buttons->setZoomFlag(false);
    zoomView_->clearView();
    ScrollMenuLayer* menu = room_->getToolMenu();
    menu->setArrow(nullptr);
    // With no part recorded, changeXRayView leaves the zoom view alone and turns to the picker, if
    // one is up.
    menu->setPartZoom(ZoomPartNone);
}

// --- Opening a view --------------------------------------------------------------

void ZoomSwitcher::zoomPartCharacter(int zoomPart) {
    // Nothing is changed without a patient, so the picker stays open in that case.
    if (room_->getPatient() == nullptr) {
        return;
    }
    ButtonControlLayer* buttons = room_->getButtonControl();
    ScrollMenuLayer* menu = room_->getToolMenu();
    buttons->getXRayBtn()->setVisible(false);
    room_->getPauseMenu()->setTouchEnabled(true);
    buttons->changeZoomBtnImg(kGlassInZoom);
    // Cleared here and set again only in the picker branch below, so a view opened without the
    // picker leaves the flag false.
    buttons->setZoomFlag(false);
    room_->setIsZoomOpen(true);
    // This has to come before openView, which sets it to true for the two arms.
    menu->setIsTop(false);
    openView(zoomPart);
    // Undoes what showZoomLayer(true) switched off. If the view was opened without the picker,
    // those settings are left alone.
    if (picker_ != nullptr) {
        removePicker();
        buttons->setZoomFlag(true);
        menu->disableTouch(true);
        if (NoteHeathPopupLayer* note = room_->getMedicalNote()) {
            note->setEnableBackButton();
        }
        room_->setButtonColumnTouch(true);
        room_->setStethoscopeTouch(true);
    }
    // The range test relies on the five parts having values between ZoomPartEye and ZoomPartBody,
    // with ZoomPartNone outside.
    if (zoomPart >= ZoomPartEye && zoomPart <= ZoomPartBody) {
        room_->hideStethoscope();
    } else {
        room_->showStethoscope();
    }
    room_->showPartHint();
}

void ZoomSwitcher::openView(int zoomPart) {
    ScrollMenuLayer* menu = room_->getToolMenu();
    // The flag only chooses the arm and body backgrounds here; the eye and mouth calls do not
    // receive it.
    const bool xRay = xRayOn();
    switch (zoomPart) {
        case ZoomPartEye:
            zoomView_->zoomEyeCharacter(getZoomPartOfCharacter(zoomPart), true);
            break;
        case ZoomPartMouth:
            zoomView_->zoomMouthCharacter(getZoomPartOfCharacter(zoomPart), getMouseZoomBg());
            break;
        case ZoomPartRightArm:
        case ZoomPartLeftArm:
            menu->setIsTop(true);
            zoomView_->zoomHand(getZoomPartOfCharacter(zoomPart), armBackground(zoomPart, xRay),
                                zoomPart);
            break;
        case ZoomPartBody:
            zoomView_->zoomBody(getZoomPartOfCharacter(zoomPart), bodyBackground(xRay));
            break;
        default:
            // An unknown part opens nothing, and the early return keeps its number from being
            // recorded below.
            menu->setPartZoom(ZoomPartNone);
            return;
    }
    // changeXRayView reads this back to know which view to redraw.
    menu->setPartZoom(zoomPart);
    if (zoomPart == ZoomPartBody) {
        // A body view always starts with the toilet sequence reset.
        zoomView_->setIsWc(false);
        zoomView_->resetStomatch();
    }
}

void ZoomSwitcher::changeXRayView() {
    ScrollMenuLayer* menu = room_->getToolMenu();
    const int part = menu->getPartZoom();
    // No view is open, so only the picker's icons can need the other look; with no picker either,
    // there is nothing to change.
    if (part == ZoomPartNone) {
        if (picker_ != nullptr) {
            picker_->changeXRayItem();
        }
        return;
    }
    room_->getButtonControl()->getXRayBtn()->setVisible(false);
    const bool xRay = xRayOn();
    // Mirrors the switch in openView with the X-ray calls, so a new part has to be added to both.
    // The menu's part is already right and is rewritten only for an unknown value.
    switch (part) {
        case ZoomPartEye:
            zoomView_->zoomEyeCharacterXRay(getZoomPartOfCharacter(part), true);
            break;
        case ZoomPartMouth:
            zoomView_->zoomMouthCharacterXRay(getZoomPartOfCharacter(part), getMouseZoomBg());
            break;
        case ZoomPartRightArm:
        case ZoomPartLeftArm:
            menu->setIsTop(true);
            zoomView_->zoomHandXRay(getZoomPartOfCharacter(part), armBackground(part, xRay), part);
            break;
        case ZoomPartBody:
            zoomView_->zoomBodyXRay(getZoomPartOfCharacter(part), bodyBackground(xRay));
            zoomView_->setIsWc(false);
            zoomView_->resetStomatch();
            break;
        default:
            menu->setPartZoom(ZoomPartNone);
            break;
    }
    room_->showPartHint();
}

std::string ZoomSwitcher::armBackground(int zoomPart, bool xRay) {
    // Whatever is not the right arm gets the left arm's picture; both callers pass only the two
    // arms. The left arm without X-ray gives dia_bakimg_arm1_1.png.
    if (zoomPart == ZoomPartRightArm) {
        return xRay ? "dia_bakimg_arm2_2.png" : "dia_bakimg_arm2_1.png";
    }
    return xRay ? "dia_bakimg_arm1_2.png" : "dia_bakimg_arm1_1.png";
}

std::string ZoomSwitcher::bodyBackground(bool xRay) {
    return xRay ? "dia_zoom_int_4.png" : "dia_zoom_int_3.png";
}

engine::Sprite* ZoomSwitcher::getZoomPartOfCharacter(int zoomPart) {
    AbstractCharacter* patient = room_->getPatient();
    engine::Sprite* picture = nullptr;
    if (patient != nullptr) {
        switch (zoomPart) {
            case ZoomPartEye:
                picture = patient->createEyeZoomChar();
                break;
            case ZoomPartMouth:
                picture = patient->createMouseZoomChar();
                break;
            case ZoomPartRightArm:
                picture = patient->createRightArmZoomChar();
                break;
            case ZoomPartLeftArm:
                picture = patient->createLeftArmZoomChar();
                break;
            case ZoomPartBody:
                picture = patient->createDiaZoomChar();
                break;
            default:
                break;
        }
    }
    // A missing patient, an unknown part and a part without a picture all end here, so callers can
    // hand the result on without a null check.
    return picture != nullptr ? picture : engine::Sprite::create();
}

engine::Sprite* ZoomSwitcher::getMouseZoomBg() {
    AbstractCharacter* patient = room_->getPatient();
    engine::Sprite* background = patient != nullptr ? patient->createMouseZoomCharBg() : nullptr;
    // Same fallback as for the part pictures: an empty sprite instead of null.
    return background != nullptr ? background : engine::Sprite::create();
}

// --- Forwards to the zoom view ---------------------------------------------------

void ZoomSwitcher::scrollScreen(bool down) {
    zoomView_->scrollScreen(down);
}

bool ZoomSwitcher::treatPartZoom(int zoomPart, engine::Sprite* tool, bool released) {
    // The view's answer goes back to the caller unchanged.
    return zoomView_->treatPart(zoomPart, tool, released);
}

void ZoomSwitcher::moveEyeZoom(engine::Sprite* tool) {
    if (tool == nullptr) {
        return;
    }
    // The pupils look at the tool where it is on the screen.
    engine::Node* parent = tool->getParent();
    // A node's position is relative to its parent. In an unscaled parent whose origin is at (100,
    // 50) on the screen, a tool at (20, 30) is passed on as (120, 80); without a parent the
    // position is used as it is.
    zoomView_->moveEye(parent != nullptr ? parent->convertToWorldSpace(tool->getPosition())
                                         : tool->getPosition());
}

void ZoomSwitcher::backEyeZoomToDefault() {
    zoomView_->backEyeToDefault();
}
