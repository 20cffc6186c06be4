// AbstractCharacter: the idle loop, the flinches, eye tracking, the mouth
// and eyebrow reactions and the healed look.

#include <cmath>

#include "app/GameLog.h"
#include "characters/AbstractCharacter.h"
#include "characters/IdleStyle.h"
#include "data/DiseaseId.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

using engine::Point;
using engine::Sprite;

namespace {

constexpr float kIdlePause = 4.0f;   // between two idle moves
// Shared by idleMovePart, idleMoveEyebrow and idleMoveMouth. The last one also counts it into the
// delay that replaces the move of a missing mouth.
constexpr float kIdleHold = 0.5f;    // how long a part stays away
constexpr float kFlinchDrop = 8.0f;  // how far the head dips
constexpr float kFlinchTime = 0.2f;  // each way
constexpr float kBlinkDrop = 80.0f;  // eyelid travel of a blink
constexpr float kBrowRaise = 10.0f;  // when the tool menu appears

// A null part is skipped, so a character without some picture goes through the same calls as one
// that has it. stopPart and turnTwice follow the same rule.
void putAt(Sprite* part, Point position) {
    if (part != nullptr) {
        part->setPosition(position);
    }
}

void stopPart(Sprite* part) {
    if (part != nullptr) {
        part->stopAllActions();
    }
}

// Both angles are absolute: the part turns to the given angle and then to 0, which takes twice the
// time. With 40 and 0.5 it stands at 40 degrees after half a second and is level again after one
// second.
void turnTwice(Sprite* part, float angle, float time) {
    if (part != nullptr) {
        part->runAction(engine::Sequence::create(
            {engine::RotateTo::create(time, angle), engine::RotateTo::create(time, 0)}));
    }
}

}  // namespace

// --- Idle loop ----------------------------------------------------------------

void AbstractCharacter::startAnimation() {
    if (isCharacterAnimated_) {
        return;
    }
    isCharacterAnimated_ = true;
    // The pause comes first here, so the first idle move starts four seconds after the call.
    // setPlayAnimation has the two steps the other way round and moves at once.
    runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(kIdlePause),
                                  engine::CallFunc::create([this] { setAnimationWithStyle(); })})));
}

// Stops the actions on the character itself, the idle loop among them, and then those on the
// listed parts. An action stopped halfway leaves its part where it was, so the positions are reset
// afterwards. Done before the stop, a move still running would carry the part off again.
void AbstractCharacter::setStopAnimation() {
    stopAllActions();
    for (Sprite* part : {faceChar_.get(), hairChar_.get(), eyeLeftChar_.get(), eyeRightChar_.get(),
                         mouseChar_.get(), closeEyeLeftChar_.get(), closeEyeRightChar_.get(),
                         eyeBrowLeftChar_.get(), eyeBrowRightChar_.get()}) {
        stopPart(part);
    }
    putHeadPartsHome();
    // putHeadPartsHome leaves the eyebrows out, so they are placed here. Only the position is
    // reset; setPlayAnimation is what turns the angle back to 0.
    putAt(eyeBrowLeftChar_.get(), getEyeBrowLeftPosition());
    putAt(eyeBrowRightChar_.get(), getEyeBrowRightPosition());
    isStopAllAction_ = true;
}

// Starts the loop again after setStopAnimation. The eyebrows turn to 0 first, because
// healCharacter can leave them at 180 degrees and a stop can catch them in the middle of a turn.
void AbstractCharacter::setPlayAnimation() {
    for (Sprite* brow : {eyeBrowLeftChar_.get(), eyeBrowRightChar_.get()}) {
        if (brow != nullptr) {
            brow->runAction(engine::RotateTo::create(0.5f, 0));
        }
    }
    runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::CallFunc::create([this] { setAnimationWithStyle(); }),
                                  engine::DelayTime::create(kIdlePause)})));
    isStopAllAction_ = false;
}

void AbstractCharacter::setAnimationWithStyle() {
    // The remainder serves as an index into kIdleStyles; runIdleMove checks its range before the
    // table is read.
    runIdleMove(static_cast<int>(engine::Random::lrand48() % kIdleStyleCount));
}

// Plays one row of the style table: each part gets its own sequence, and all are started in the
// same call so that they run side by side. An index outside the table does nothing.
void AbstractCharacter::runIdleMove(int style) {
    if (style < 0 || style >= kIdleStyleCount) {
        return;
    }
    const IdleStyle& s = kIdleStyles[style];
    idleMovePart(eyeLeftChar_.get(), pointEyeLeft_, s.eyeLeft, s.t);
    idleMovePart(eyeRightChar_.get(), pointEyeRight_, s.eyeRight, s.t);
    idleMovePart(faceChar_.get(), facePoint_, s.others, s.t);
    idleMovePart(hairChar_.get(), pointHair_, s.others, s.t);
    if (displayLongHair()) {
        idleMovePart(longHairChar_.get(), pointLongHair_, s.longHair, s.t);
    }
    // The disease marks take the same offset and time as the face, so they keep their place on it
    // while it moves.
    idleMovePart(bloodEyeLeftDisease_.get(), pointBloodEyeLeft_, s.others, s.t);
    idleMovePart(bloodEyeRightDisease_.get(), pointBloodEyeRight_, s.others, s.t);
    idleMovePart(soreEyeRightDisease_.get(), pointSoreEyeRight_, s.others, s.t);
    // The two eyebrows get opposite angles and so mirror each other: an angle of 10 turns the left
    // one to 10 and the right one to -10.
    idleMoveEyebrow(eyeBrowLeftChar_.get(), pointEyebrowLeft_, s.brows, s.angle, s.rotateTime,
                    s.tb);
    idleMoveEyebrow(eyeBrowRightChar_.get(), pointEyebrowRight_, s.brows, -s.angle, s.rotateTime,
                    s.tb);
    idleMoveMouth(s.mouth, s.tm);
    if (style == kBlinkStyle) {
        blinkEyelid(closeEyeLeftChar_.get());
        blinkEyelid(closeEyeRightChar_.get());
    }
}

// Moves out, holds and comes back, which takes 2 * t + 0.5 seconds; with t = 0.25 that is one
// second. Both targets are computed from the stored home, not from the current position, so a part
// that starts slightly displaced still ends exactly at home.
void AbstractCharacter::idleMovePart(Sprite* part, Point home, Point offset, float t) {
    if (part == nullptr) {
        return;
    }
    part->runAction(engine::Sequence::create({engine::MoveTo::create(t, home + offset),
                                              engine::DelayTime::create(kIdleHold),
                                              engine::MoveTo::create(t, home)}));
}

// The five steps run one after another, so the whole move takes twice the rotate time, twice the
// move time and the hold. The eyebrow is level again before it starts to travel home.
void AbstractCharacter::idleMoveEyebrow(Sprite* brow, Point home, Point offset, float angle,
                                        float rotateTime, float moveTime) {
    if (brow == nullptr) {
        return;
    }
    brow->runAction(engine::Sequence::create(
        {engine::RotateTo::create(rotateTime, angle),
         engine::MoveTo::create(moveTime, home + offset), engine::DelayTime::create(kIdleHold),
         engine::RotateTo::create(rotateTime, 0), engine::MoveTo::create(moveTime, home)}));
}

void AbstractCharacter::idleMoveMouth(Point offset, float t) {
    // The mouth's move carries the end callback for the whole idle move; the sequences of the
    // other parts report nothing.
    auto done = engine::CallFunc::create([this] { backToNormarl(); });
    if (Sprite* mouth = mouseChar_.get()) {
        mouth->runAction(engine::Sequence::create({engine::MoveTo::create(t, pointMouth_ + offset),
                                                   engine::DelayTime::create(kIdleHold),
                                                   engine::MoveTo::create(t, pointMouth_), done}));
    } else {
        // Without a mouth the move still has to end on time.
        runAction(engine::Sequence::create({engine::DelayTime::create(2 * t + kIdleHold), done}));
    }
}

void AbstractCharacter::blinkEyelid(Sprite* lid) {
    if (lid == nullptr) {
        return;
    }
    // The lid returns to the place read here, not to a stored home, so it has to be at rest when
    // the blink starts. The blink takes 0.3 + 0.2 + 0.3 = 0.8 seconds.
    const Point from = lid->getPosition();
    lid->runAction(engine::Sequence::create(
        {engine::MoveTo::create(0.3f, from - Point(0, kBlinkDrop)), engine::DelayTime::create(0.2f),
         engine::MoveTo::create(0.3f, from)}));
}

void AbstractCharacter::backToNormarl() {
    isCharacterAnimated_ = false;
}

// --- Flinches -----------------------------------------------------------------

void AbstractCharacter::setAnimationMoveDownFace() {
    // The parts are put home before the dips start, so that they go down from their proper places.
    // Every dip uses kFlinchTime both ways, which makes the head move as one piece and come to
    // rest after 0.4 seconds.
    resetMovingParts();
    flinchEyebrows();
    const Point down(0, kFlinchDrop);
    dipPart(faceChar_.get(), facePoint_ - down, facePoint_);
    dipPart(hairChar_.get(), pointHair_ - down, pointHair_);
    dipPart(eyeRightChar_.get(), pointEyeRight_ - down, pointEyeRight_);
    dipPart(eyeLeftChar_.get(), pointEyeLeft_ - down, pointEyeLeft_);
    dipPart(mouseChar_.get(), pointMouth_ - down, pointMouth_);
    dipPart(bloodEyeLeftDisease_.get(), pointBloodEyeLeft_ - down, pointBloodEyeLeft_);
    dipPart(bloodEyeRightDisease_.get(), pointBloodEyeRight_ - down, pointBloodEyeRight_);
    dipPart(soreEyeRightDisease_.get(), getSoreEyeRightPosition() - down, pointSoreEyeRight_);
}

// The same flinch with the eyelids added, which the plain one only puts home.
void AbstractCharacter::setAnimationAntiseptic() {
    setAnimationMoveDownFace();
    const Point down(0, kFlinchDrop);
    // Read after the flinch has put the face home, because the places of the other parts depend on
    // the face.
    const Point left = getCloseEyeLeftPosition();
    const Point right = getCloseEyeRightPosition();
    dipPart(closeEyeLeftChar_.get(), left - down, left);
    dipPart(closeEyeRightChar_.get(), right - down, right);
}

// The face first: the other parts are placed relative to it.
void AbstractCharacter::putHeadPartsHome() {
    putAt(faceChar_.get(), getFacePosition());
    putAt(hairChar_.get(), getHairPosition());
    putAt(eyeLeftChar_.get(), getEyeLeftPosition());
    putAt(eyeRightChar_.get(), getEyeRightPosition());
    putAt(mouseChar_.get(), getMousePosition());
    putAt(closeEyeLeftChar_.get(), getCloseEyeLeftPosition());
    putAt(closeEyeRightChar_.get(), getCloseEyeRightPosition());
}

// The marks follow the head parts for the same reason that the face leads in putHeadPartsHome. The
// eyebrows are not reset here; flinchEyebrows deals with them.
void AbstractCharacter::resetMovingParts() {
    putHeadPartsHome();
    putAt(bloodEyeLeftDisease_.get(), getBloodEyeLeftPosition());
    putAt(bloodEyeRightDisease_.get(), getBloodEyeRightPosition());
    putAt(soreEyeRightDisease_.get(), getSoreEyeRightPosition());
}

void AbstractCharacter::flinchEyebrows() {
    // An idle turn still running would work against the new one, so the old actions go first. The
    // flinch then turns the eyebrows in opposite directions and takes one second, longer than the
    // dip of the head.
    stopPart(eyeBrowLeftChar_.get());
    stopPart(eyeBrowRightChar_.get());
    turnTwice(eyeBrowLeftChar_.get(), -40, 0.5f);
    turnTwice(eyeBrowRightChar_.get(), 40, 0.5f);
}

// The part goes to `from` first, which the callers set to the low point, and then to `back`, its
// place of rest.
void AbstractCharacter::dipPart(Sprite* part, Point from, Point back) {
    if (part == nullptr) {
        return;
    }
    part->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kFlinchTime, from), engine::MoveTo::create(kFlinchTime, back)}));
}

// --- Eyes, mouth, eyebrows ----------------------------------------------------

void AbstractCharacter::setMoveEyesAround(Point target) {
    // The eyes jump to the new place without an action, so this can be called again for each new
    // target.
    placeEyeAround(eyeLeftChar_.get(), eyeLeftOrigin_, target, 5);
    placeEyeAround(eyeRightChar_.get(), eyeRightOrigin_, target, 6);
}

// The look direction is taken from half the eye's home position; the eye
// itself stays on a circle round its home.
void AbstractCharacter::placeEyeAround(Sprite* eye, Point origin, Point target, float radius) {
    if (eye == nullptr) {
        return;
    }
    // With the home at (200, 100) and the target at (400, 50), the direction is measured from
    // (100, 50): the differences are 300 and 0, the angle is 0, and a radius of 5 puts the eye at
    // (205, 100). A target exactly on the half point also gives angle 0.
    const float angle = std::atan2(target.y - origin.y / 2, target.x - origin.x / 2);
    eye->setPosition(origin + Point(radius * std::cos(angle), radius * std::sin(angle)));
}

void AbstractCharacter::setOpenMouth(bool open) {
    const bool cold = hasSceneOneDisease(DiseaseId::kCold);
    const char* format;
    // The X-ray look is tested first and has one open and one closed mouth, so a cold changes the
    // picture only in the normal look.
    if (isXRayOn()) {
        format = open ? "chara%d_idle_mouse2_3_1.png" : "chara%d_mouse3.png";
    } else if (open) {
        format = cold ? "chara%d_idle_mouse2_2_1.png" : "chara%d_idle_mouse2_1_1.png";
    } else {
        format = cold ? "chara%d_mouse2.png" : "chara%d_mouse1.png";
    }
    reloadPart(mouseChar_.get(), format);
}

void AbstractCharacter::setMoveUpEyeBrown() {
    // The target is the stored home plus the raise, so repeated calls do not lift the eyebrows any
    // higher. Nothing here lowers them again.
    const Point up(0, kBrowRaise);
    if (eyeBrowLeftChar_) {
        eyeBrowLeftChar_->runAction(engine::MoveTo::create(0.5f, pointEyebrowLeft_ + up));
    }
    if (eyeBrowRightChar_) {
        eyeBrowRightChar_->runAction(engine::MoveTo::create(0.5f, pointEyebrowRight_ + up));
    }
}

// --- Looks --------------------------------------------------------------------

void AbstractCharacter::backToDefault() {
    // Has to run before showXray, because it loads the normal face and mouth, which the X-ray
    // pictures then replace. It leaves body and hair alone, so the normal look reloads those two
    // itself.
    visibleDisease();
    if (isXRayOn()) {
        showXray();
        return;
    }
    reloadPart(bodyChar_.get(), "chara%d_body1_1.png");
    reloadPart(hairChar_.get(), "chara%d_hair1_1.png");
}

void AbstractCharacter::healCharacter() {
    engine::logDebug(kGameLogTag, "heal character ");
    setStopAnimation();
    // Stopping the mouth also dropped the callback that clears this flag. Left set, it would make
    // startAnimation return at once.
    isCharacterAnimated_ = false;
    // Refreshes the marks and loads the plain mouth, so it comes before the healed mouth is
    // loaded.
    visibleDisease();
    if (!isXRayOn()) {
        reloadPart(mouseChar_.get(), "chara%d_anime_mouse4_1.png");
        reloadPart(bodyChar_.get(), "chara%d_body1_3.png");
        if (eyeBrowLeftChar_) {
            eyeBrowLeftChar_->runAction(engine::RotateTo::create(0.5f, -180));
        }
        if (eyeBrowRightChar_) {
            eyeBrowRightChar_->runAction(engine::RotateTo::create(0.5f, 180));
        }
        return;
    }
    for (Sprite* part : {eyeBrowLeftChar_.get(), eyeBrowRightChar_.get()}) {
        if (part != nullptr) {
            part->setVisible(false);
        }
    }
    reloadPart(hairChar_.get(), "chara%d_hair1_2.png");
    reloadPart(faceChar_.get(), "chara%d_face1_2.png");
    reloadPart(bodyChar_.get(), "chara%d_body1_4.png");
    reloadPart(mouseChar_.get(), "chara%d_anime_mouse4_3.png");
    // visibleDisease may just have switched these marks on. The sore eye is not among those hidden
    // here and is switched off separately below.
    hideFaceSymptoms();
    if (soreEyeRightDisease_) {
        soreEyeRightDisease_->setVisible(false);
    }
}

void AbstractCharacter::hideHead() {
    if (faceChar_) {
        faceChar_->setVisible(false);
    }
}

void AbstractCharacter::hideAll() {
    if (bodyChar_) {
        bodyChar_->setVisible(false);
    }
    hideHead();
}

void AbstractCharacter::showAll() {
    if (bodyChar_) {
        bodyChar_->setVisible(true);
    }
    if (faceChar_) {
        faceChar_->setVisible(true);
    }
}

void AbstractCharacter::setVisibleBody() {
    // Hides the whole character node, not only the body picture.
    setVisible(false);
}
