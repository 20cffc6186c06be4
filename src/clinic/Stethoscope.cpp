/*
 * Builds the stethoscope's button, tube and chest piece and carries one examination from tap to
 * return. callEarPhone sets shown_ and starts the jump, setIsMovingEarPhone(true) opens the drag,
 * setMovingEarPhone moves the chest piece and listens, and hideEarPhone starts the timed run back
 * that hideEarPhoneDone closes. putBack cuts this short and restores the resting state at once.
 * Methods here that change shown_, touchAllowed_ or putAside_ call applyMenuTouch afterwards,
 * since the button's touch is worked out from those three.
 */
#include "clinic/Stethoscope.h"

#include "app/GameLog.h"
#include "clinic/DebugDraw.h"
#include "clinic/PopIn.h"
#include "clinic/RoomPictures.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "sound/SoundManager.h"

namespace {

constexpr const char* kButtonPicture = "dia_examitem1_1.png";
constexpr const char* kChestPiecePicture = "dia_Stethoscope_1.png";
constexpr int kZTube = 1;
constexpr int kZChestPiece = 1;
constexpr int kZMenu = 2;
constexpr int kZIconCopy = 4;
// Tags that let a later call stop a running action: the jump runs on the chest piece, the run
// back's timer on this node.
constexpr int kJumpTag = 5301;
constexpr int kRunBackTag = 5302;
}  // namespace

Stethoscope* Stethoscope::create(AbstractCharacter* patient) {
    return engine::create<Stethoscope>(patient);
}

bool Stethoscope::init(AbstractCharacter* patient) {
    if (!Node::init()) {
        return false;
    }
    patient_ = patient;
    // The menu has to exist first: the tube and the chest piece are both placed by getRestPoint,
    // which reads the menu's position.
    initStethoscope();
    initDrawEarPhoneLine();
    initEarPhoneSprite();
    // Nothing shows until the note has been put away.
    tube_->setVisible(false);
    chestPiece_->setVisible(false);
    menu_->setVisible(false);
    return true;
}

void Stethoscope::initStethoscope() {
    // The menu sits on the button's centre, so that its position is where
    // the chest piece rests and the tube starts.
    engine::MenuItemSprite* item =
        RoomPictures::greyButton(kButtonPicture, [this](engine::MenuItem*) { callEarPhone(); });
    item->setTag(kButtonTag);
    item->setPosition(0, 0);
    item->setEnabled(true);
    item->setOpacity(255);
    button_ = item;
    menu_ = engine::Menu::create({item});
    const float h = engine::Director::instance().getWinSize().height;
    // Half the button's width puts its left edge at x = 0. With a button 100 wide and a window 640
    // high, the rest point is (50, 180).
    menu_->setPosition(item->getContentSize().width * 0.5f, h * 0.5f - kDrop);
    menu_->setTouchPriority(kMenuPriority);
    addChild(menu_, kZMenu);
}

void Stethoscope::initDrawEarPhoneLine() {
    tube_ = DebugDraw::create();
    tube_->getFadeSprite()->setPosition(getRestPoint());
    tube_->setStartLocation(getRestPoint());
    addChild(tube_, kZTube);
}

void Stethoscope::initEarPhoneSprite() {
    chestPiece_ = RoomPictures::sprite(kChestPiecePicture);
    chestPiece_->setPosition(getRestPoint());
    addChild(chestPiece_, kZChestPiece);
}

engine::Point Stethoscope::getRestPoint() const {
    return menu_->getPosition();
}

bool Stethoscope::hasPatient() const {
    if (patient_ != nullptr) {
        return true;
    }
    // One log line per stethoscope is enough, however often a tap or areaAt asks; the flag is
    // mutable so that this const method can set it.
    if (!missingPatientLogged_) {
        missingPatientLogged_ = true;
        engine::logDebug(kGameLogTag, "stethoscope: no patient to listen to");
    }
    return false;
}

// --- Showing ---------------------------------------------------------------

void Stethoscope::animaStethoscope() {
    // The copy is there until reveal removes it, so a second call during the pulse does not start
    // another.
    if (iconCopy_ != nullptr) {
        return;
    }
    iconCopy_ = RoomPictures::sprite(kButtonPicture);
    const engine::Size size = iconCopy_->getContentSize();
    iconCopy_->setAnchorPoint(engine::Point(0, 0));
    // The anchor is the copy's corner, so half its size is taken off to centre it on the rest
    // point, over the button.
    iconCopy_->setPosition(getRestPoint().x - size.width / 2, getRestPoint().y - size.height / 2);
    addChild(iconCopy_, kZIconCopy);
    // The touch is left as the room has set it meanwhile (the note may be
    // down again by the time the pulse is over).
    iconCopy_->runAction(PopIn::bounce([this] { reveal(touchAllowed_); }));
}

void Stethoscope::showStethoscope() {
    reveal(true);
}

void Stethoscope::reveal(bool touchAllowed) {
    if (iconCopy_ != nullptr) {
        iconCopy_->removeFromParentAndCleanup(true);
        iconCopy_ = nullptr;
    }
    menu_->setVisible(true);
    putAside_ = false;
    touchAllowed_ = touchAllowed;
    applyMenuTouch();
    tube_->setVisible(true);
    chestPiece_->setVisible(true);
}

void Stethoscope::hideStethoscope() {
    putBack();
    menu_->setVisible(false);
    putAside_ = true;
    applyMenuTouch();
    tube_->setVisible(false);
    chestPiece_->setVisible(false);
}

void Stethoscope::setTouchAllowed(bool allowed) {
    touchAllowed_ = allowed;
    // A run back already under way is left to finish, because hideEarPhone returns early for it.
    if (!allowed && shown_) {
        setIsMovingEarPhone(false);
        hideEarPhone();
    }
    applyMenuTouch();
}

void Stethoscope::applyMenuTouch() {
    // While the chest piece is out the button would do nothing, and it
    // overlaps the chest piece's lower corner: it lets those touches through
    // to the chest piece.
    menu_->setTouchEnabled(!putAside_ && touchAllowed_ && !shown_);
}

// --- The examination -----------------------------------------------------------

void Stethoscope::callEarPhone() {
    // shown_ stays true until hideEarPhoneDone, so a tap during the run back is refused too.
    // hasPatient comes last and so logs only for a tap that would otherwise have worked.
    if (shown_ || !touchAllowed_ || !menu_->isVisible() || !hasPatient()) {
        return;
    }
    SoundManager::shareSoundManager()->getClickButtonSound()->play_8_cyoushinki_select_effect();
    tube_->setShouldDraw(true);
    // Set before the jump starts, not when it lands, so that setMovingEarPhone accepts a chest
    // piece caught in mid-air.
    shown_ = true;
    applyMenuTouch();
    // Out to the button's upper-right corner.
    const engine::Size icon = RoomPictures::sprite(kButtonPicture)->getContentSize();
    // From rest at (50, 180), an icon of 100 by 80 gives the target (100, 220).
    const engine::Point at = chestPiece_->getPosition();
    engine::Action* jump = engine::Sequence::create(
        {engine::MoveTo::create(kJumpSeconds,
                                engine::Point(at.x + icon.width / 2, at.y + icon.height / 2)),
         engine::CallFunc::create([this] { startDrawEarPhone(); })});
    jump->setTag(kJumpTag);
    chestPiece_->runAction(jump);
}

void Stethoscope::startDrawEarPhone() {
    tube_->getFadeSprite()->setPosition(chestPiece_->getPosition());
}

void Stethoscope::setIsMovingEarPhone(bool moving) {
    moving_ = moving;
    if (moving && chestPiece_->getActionByTag(kJumpTag) != nullptr) {
        // Caught in mid-jump: the finger has it from here.
        chestPiece_->stopActionByTag(kJumpTag);
        // Stopping the jump also drops its closing call, so the fade sprite is brought along here
        // instead.
        startDrawEarPhone();
    }
}

// The hit box is the picture's size centred on its position: 60 by 60 at (100, 220) covers x from
// 70 to 130 and y from 190 to 250. shown_ plays no part, so a visible chest piece at rest also
// answers true.
bool Stethoscope::checkEarPhoneContentPoint(engine::Point world) {
    if (!touchAllowed_ || !chestPiece_->isVisible()) {
        return false;
    }
    const engine::Point p = convertToNodeSpace(world);
    const engine::Point at = chestPiece_->getPosition();
    const engine::Size size = chestPiece_->getContentSize();
    return engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height)
        .containsPoint(p);
}

void Stethoscope::setMovingEarPhone(engine::Point world) {
    if (!shown_ || !moving_ || runningBack_) {
        return;
    }
    // The sprite needs this node's coordinates, while listenAt gets the world point because the
    // patient's rectangles are in world space.
    chestPiece_->setPosition(convertToNodeSpace(world));
    startDrawEarPhone();
    listenAt(world);
}

void Stethoscope::hideEarPhone() {
    if (!shown_ || runningBack_) {
        return;
    }
    stopAllSounds();
    moving_ = false;
    // A jump still running would pull against the move back.
    chestPiece_->stopActionByTag(kJumpTag);
    runningBack_ = true;
    applyMenuTouch();
    // Both moves have the same target and duration, so the fade sprite travels back along with the
    // chest piece.
    chestPiece_->runAction(engine::MoveTo::create(kRunBackSeconds, getRestPoint()));
    tube_->getFadeSprite()->runAction(engine::MoveTo::create(kRunBackSeconds, getRestPoint()));
    // The timer outlasts the moves, 0.7 against 0.5 seconds, so the button takes taps again only
    // after the chest piece has arrived.
    engine::Action* done =
        engine::Sequence::create({engine::DelayTime::create(kBackInPlaceAfter),
                                  engine::CallFunc::create([this] { hideEarPhoneDone(); })});
    done->setTag(kRunBackTag);
    runAction(done);
}

void Stethoscope::hideEarPhoneDone() {
    shown_ = false;
    tube_->setShouldDraw(false);
    runningBack_ = false;
    applyMenuTouch();
}

void Stethoscope::putBack() {
    stopAllSounds();
    // A timer left running would call hideEarPhoneDone later and could clear shown_ in the middle
    // of a new examination.
    stopActionByTag(kRunBackTag);
    chestPiece_->stopAllActions();
    tube_->getFadeSprite()->stopAllActions();
    chestPiece_->setPosition(getRestPoint());
    tube_->getFadeSprite()->setPosition(getRestPoint());
    tube_->setShouldDraw(false);
    shown_ = false;
    moving_ = false;
    runningBack_ = false;
    applyMenuTouch();
}

void Stethoscope::onExit() {
    // putBack sets positions and flags directly, whereas hideEarPhone would need the node to keep
    // running its actions.
    putBack();
    Node::onExit();
}
