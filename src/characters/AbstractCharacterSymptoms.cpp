// AbstractCharacter: which complaint shows which picture, the cures of the
// head complaints and the X-ray look.

#include "characters/AbstractCharacter.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "data/DiseaseId.h"
#include "data/SceneId.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

using engine::Point;
using engine::Sprite;

namespace {

// Accepts null, so the callers need not check which marks and parts this character has.
void setShown(Sprite* part, bool visible) {
    if (part != nullptr) {
        part->setVisible(visible);
    }
}

}  // namespace

// --- Pictures -----------------------------------------------------------------

void AbstractCharacter::reloadPart(Sprite* part, const char* format) {
    // Loads the new picture into the existing sprite, so pointers to it and the actions that refer
    // to it stay valid.
    if (part != nullptr) {
        part->initWithFile(characterImageName(format));
    }
}

void AbstractCharacter::reloadEyelids(const char* format) {
    reloadPart(closeEyeLeftChar_.get(), format);
    reloadPart(closeEyeRightChar_.get(), format);
}

// The order is kept and a name given twice becomes two entries; getDrug relies on this to repeat a
// mouth picture within a sequence.
std::vector<std::string> AbstractCharacter::framesOf(std::initializer_list<const char*> formats) {
    std::vector<std::string> frames;
    for (const char* format : formats) {
        frames.push_back(characterImageName(format));
    }
    return frames;
}

// Only starts the animation and returns at once. The last picture in the list should be the one
// that is to remain, as in getDrug, which ends on the resting mouth.
void AbstractCharacter::playFrames(Sprite* part, std::initializer_list<const char*> formats,
                                   float duration) {
    if (part != nullptr) {
        part->runAction(engine::FrameAnimation::create(framesOf(formats), duration));
    }
}

// These two sets are handled with a second face sprite, faceCharSwollen_. Code that changes or
// hides the face asks here whether that sprite has to follow.
bool AbstractCharacter::hasSwollenFaceSet() {
    const int set = characterNumber();
    return set == 4 || set == 7;
}

// --- Set-up -------------------------------------------------------------------

void AbstractCharacter::showSymptomsAtSetUp() {
    // Works on the lists as they are and does not read them again. The order decides what remains
    // visible: the eye diseases replace eyelids chosen by scene 1, and a body disease replaces the
    // red face. A patient with the feverish cold and lung germs ends with face2_1 and faceState_
    // 3, not 4.
    for (const auto& condition : sceneList1_) {
        applySceneOneAtSetUp(condition->getDiseaseId());
    }
    applyEyeDiseases(true);
    if (applyBodyFace()) {
        faceState_ = 3;
    }
}

// Called once per condition in list order, so where two of them load eyelids the later one wins: a
// bump followed by a rash leaves the eyelids of the rash. Ids without a case change nothing.
void AbstractCharacter::applySceneOneAtSetUp(int diseaseId) {
    DataManager* store = DataManager::shareDataManager();
    switch (diseaseId) {
        case DiseaseId::kCold:  // open, sick mouth and sleepy eyelids
            reloadPart(mouseChar_.get(), "chara%d_mouse2.png");
            reloadEyelids("chara%d_mabuta_2.png");
            break;
        case DiseaseId::kFeverishCold:  // the red face
            store->setCharConditionStatus(StatusCold);
            reloadPart(faceChar_.get(), "chara%d_face4_1.png");
            faceState_ = 4;
            reloadEyelids("chara%d_mabuta_4.png");
            break;
        case DiseaseId::kBump:
            store->setCharConditionStatus(StatusBump);
            setShown(swollenDisease_.get(), true);
            reloadEyelids("chara%d_mabuta_1.png");
            break;
        case DiseaseId::kNosebleed:
            setShown(sneezingDisease_.get(), true);
            reloadEyelids("chara%d_mabuta_1.png");
            break;
        case DiseaseId::kRash:
            setRashVisible(true);
            reloadEyelids("chara%d_mabuta_2.png");
            break;
        default:
            break;
    }
}

// The set-up passes true and changes the eyelids too; the refresh passes false and leaves them as
// they are. Marks are only switched on here, so the caller has to hide old ones first.
void AbstractCharacter::applyEyeDiseases(bool changeEyelids) {
    for (const auto& condition : sceneList2_) {
        const int id = condition->getDiseaseId();
        if (id == DiseaseId::kRedEyes) {
            setShown(bloodEyeLeftDisease_.get(), true);
            setShown(bloodEyeRightDisease_.get(), true);
        } else if (id == DiseaseId::kStye) {
            setShown(soreEyeRightDisease_.get(), true);
        } else {
            // Other conditions in this list must not reach the eyelid change below.
            continue;
        }
        if (changeEyelids) {
            reloadEyelids("chara%d_mabuta_3.png");
        }
    }
}

// The first matching condition in list order decides the face, and the rest are not looked at: gut
// germs before lung germs give face3_1. The result says whether the face was replaced, which the
// set-up needs for faceState_.
bool AbstractCharacter::applyBodyFace() {
    for (const auto& condition : sceneList4_) {
        const int id = condition->getDiseaseId();
        if (id == DiseaseId::kStomachGerms || id == DiseaseId::kGutGerms) {
            reloadPart(faceChar_.get(), "chara%d_face3_1.png");
            return true;
        }
        if (id == DiseaseId::kLungGerms) {
            reloadPart(faceChar_.get(), "chara%d_face2_1.png");
            return true;
        }
    }
    return false;
}

// --- Refresh ------------------------------------------------------------------

void AbstractCharacter::visibleDisease(bool /*unused*/) {
    // Everything goes back to the healthy look first. The steps further down only add symptoms, so
    // without this a cured one would stay visible.
    reloadPart(mouseChar_.get(), "chara%d_mouse1.png");
    reloadPart(faceChar_.get(), "chara%d_face1_1.png");
    if (hasSwollenFaceSet()) {
        reloadPart(faceCharSwollen_.get(), "chara%d_face1_1.png");
    }
    setShown(soreEyeRightDisease_.get(), false);
    hideFaceSymptoms();

    // Read again so that the marks below follow the current data and not the state at the last
    // refresh.
    sceneList1_ = sceneList(SceneId::kWholePatient);
    sceneList2_ = sceneList(SceneId::kEyes);
    sceneList4_ = sceneList(SceneId::kBody);
    // Hidden first, because the call below only ever switches the arm marks on.
    setShown(brokenLeftHand_.get(), false);
    setShown(brokenRightHand_.get(), false);
    showBrokenArmMarksForXray();

    for (const auto& condition : sceneList1_) {
        applySceneOneOnRefresh(condition->getDiseaseId());
    }
    applyEyeDiseases(false);
    // Comes last, so that the face of a body disease replaces the red face, as in the set-up.
    applyBodyFace();
}

// The counterpart of applySceneOneAtSetUp for later refreshes. It changes pictures and marks only:
// the eyelids, faceState_ and the status in the store stay as they are.
void AbstractCharacter::applySceneOneOnRefresh(int diseaseId) {
    switch (diseaseId) {
        case DiseaseId::kCold:
            reloadPart(mouseChar_.get(), "chara%d_idle_mouse1_2_1.png");
            break;
        case DiseaseId::kFeverishCold:
            reloadPart(faceChar_.get(), "chara%d_face4_1.png");
            if (hasSwollenFaceSet()) {
                reloadPart(faceCharSwollen_.get(), "chara%d_face4_1.png");
            }
            break;
        case DiseaseId::kBump:
            setShown(swollenDisease_.get(), true);
            break;
        case DiseaseId::kNosebleed:
            setShown(sneezingDisease_.get(), true);
            break;
        case DiseaseId::kRash:
            setRashVisible(true);
            break;
        default:
            break;
    }
}

// Hides the bump, the rash, the red eyes and the nose mark.
void AbstractCharacter::hideFaceSymptoms() {
    setShown(swollenDisease_.get(), false);
    setRashVisible(false);
    setShown(bloodEyeLeftDisease_.get(), false);
    setShown(bloodEyeRightDisease_.get(), false);
    setShown(sneezingDisease_.get(), false);
}

// Re-reads the arm lists; broken bones show only in the X-ray view.
void AbstractCharacter::showBrokenArmMarksForXray() {
    // The lists are read before the X-ray test, so they are up to date in the normal look as well.
    sceneList5_ = sceneList(SceneId::kLeftArm);
    sceneList6_ = sceneList(SceneId::kRightArm);
    if (!isXRayOn()) {
        return;
    }
    if (hasDisease(sceneList5_, {DiseaseId::kBrokenLeftArm})) {
        setShown(brokenLeftHand_.get(), true);
    }
    if (hasDisease(sceneList6_, {DiseaseId::kBrokenRightArm})) {
        setShown(brokenRightHand_.get(), true);
    }
}

void AbstractCharacter::setRashVisible(bool visible) {
    setShown(rash1Disease_.get(), visible);
    setShown(rash2Disease_.get(), visible);
    setShown(rash3Disease_.get(), visible);
}

void AbstractCharacter::refreshSceneList1() {
    sceneList1_ = sceneList(SceneId::kWholePatient);
}

// Answers from the stored list without reading it again, so after a cure the list has to be
// refreshed before this is asked.
bool AbstractCharacter::hasSceneOneDisease(int diseaseId) const {
    return hasDisease(sceneList1_, {diseaseId});
}

// Sets the clear flag of every scene-1 condition with that disease; true if
// there was one.
bool AbstractCharacter::cureSceneOne(int diseaseId) {
    bool found = false;
    for (const auto& condition : sceneList1_) {
        if (condition->getDiseaseId() == diseaseId) {
            condition->setClearFlag(true);
            found = true;
        }
    }
    // The list is not read again here; getDrug and setAnimationHealSneezing do that when the
    // result is true.
    return found;
}

// --- Cures --------------------------------------------------------------------

bool AbstractCharacter::fadeInColdHead() {
    bool found = false;
    for (const auto& condition : sceneList1_) {
        if (condition->getDiseaseId() != DiseaseId::kFeverishCold) {
            continue;
        }
        condition->setClearFlag(true);
        found = true;
        // Without a face sprite the character itself carries the action, so the change still
        // comes. setStopAnimation stops the actions of both, and within the 1.5 seconds it
        // therefore cancels the change.
        engine::Node* actor = faceChar_ ? static_cast<engine::Node*>(faceChar_.get()) : this;
        actor->runAction(engine::Sequence::create(
            {engine::DelayTime::create(1.5f),
             engine::CallFunc::create([this] { setChangeFaceDisease(); })}));
    }
    // Done after the loop, because replacing the list while it is being walked would break the
    // iteration.
    if (found) {
        refreshSceneList1();
    }
    return found;
}

void AbstractCharacter::setChangeFaceDisease() {
    // Tested when the delay is over, not when the cure was given, so a switch to the X-ray look in
    // between keeps the X-ray face.
    if (isXRayOn()) {
        return;
    }
    faceState_ = 0;
    // With two face sprites the lower-level picture is swapped at once and the one-second
    // animation plays on faceCharSwollen_; otherwise the face itself plays it.
    if (hasSwollenFaceSet()) {
        reloadPart(faceChar_.get(), "chara%d_face1_1.png");
        playFrames(faceCharSwollen_.get(), {"chara%d_face1_1.png"}, 1.0f);
    } else {
        playFrames(faceChar_.get(), {"chara%d_face1_1.png"}, 1.0f);
    }
}

bool AbstractCharacter::fadeInSwollenHead() {
    bool found = false;
    for (const auto& condition : sceneList1_) {
        if (condition->getDiseaseId() == DiseaseId::kBump) {
            condition->setClearFlag(true);
            found = true;
            // Only the first bump in the list is cleared, unlike cureSceneOne, which clears each
            // match.
            break;
        }
    }
    if (Sprite* bump = swollenDisease_.get()) {
        const Point home = getSwollenPosition();
        // Waits, slides off by (15, 15), fades and only then goes home, so the way back is not
        // seen and the sprite ends at its usual place. It is hidden after 1.5 + 0.5 + 0.1 + 0.2 =
        // 2.3 seconds.
        bump->runAction(engine::Sequence::create(
            {engine::DelayTime::create(1.5f), engine::MoveTo::create(0.5f, home - Point(15, 15)),
             engine::FadeOut::create(0.1f), engine::MoveTo::create(0.2f, home),
             engine::CallFunc::create([this] { setVisibleSwollen(); })}));
    }
    if (found) {
        refreshSceneList1();
    } else {
        runAction(
            engine::Sequence::create({engine::DelayTime::create(2.0f),
                                      engine::CallFunc::create([this] { soundWrongDrug(); })}));
    }
    return found;
}

// Acts only if the stored list holds a rash. All three marks go at once, without an animation, and
// the list itself is not read again here.
void AbstractCharacter::clearRashDisease() {
    for (const auto& condition : sceneList1_) {
        if (condition->getDiseaseId() == DiseaseId::kRash) {
            setRashVisible(false);
            condition->setClearFlag(true);
        }
    }
}

// Index 0 and 1 choose the first and second mark; any other value, not only 2, shows the third.
void AbstractCharacter::showRashTreat(int index) {
    Sprite* mark = index == 0   ? rash1Treat_.get()
                   : index == 1 ? rash2Treat_.get()
                                : rash3Treat_.get();
    setShown(mark, true);
}

// Hides the bump. It is the last step of the sequence in fadeInSwollenHead.
void AbstractCharacter::setVisibleSwollen() {
    setShown(swollenDisease_.get(), false);
}

// Hides the nose mark, as the last step of setAnimationHealSneezing.
void AbstractCharacter::setVisibleSneezing() {
    setShown(sneezingDisease_.get(), false);
}

// --- X-ray ----------------------------------------------------------------------

void AbstractCharacter::showXray() {
    // Parts without an X-ray picture are hidden, the others get one. hideXray undoes this list, so
    // a part added to one has to be added to the other.
    setShown(eyeBrowLeftChar_.get(), false);
    setShown(eyeBrowRightChar_.get(), false);
    setShown(eyeBgChar_.get(), false);
    setShown(closeEyeLeftChar_.get(), false);
    setShown(closeEyeRightChar_.get(), false);

    hairForXray("chara%d_hair1_2.png");
    if (longHairChar_) {
        reloadPart(longHairChar_.get(), "chara%d_hair2_2.png");
    }
    if (hasSwollenFaceSet()) {
        setShown(faceCharSwollen_.get(), false);
    }
    reloadPart(faceChar_.get(), "chara%d_face1_2.png");
    reloadPart(bodyChar_.get(), "chara%d_body1_2.png");
    reloadPart(mouseChar_.get(), "chara%d_mouse3.png");

    hideFaceSymptoms();
    setShown(soreEyeRightDisease_.get(), false);
    setShown(eyeLeftChar_.get(), false);
    setShown(eyeRightChar_.get(), false);

    setShown(heartChar_.get(), true);
    showHeartXray();
    // Shows the marks only if isXRayOn() already returns true, so the X-ray state has to be set
    // before this look is built.
    showBrokenArmMarksForXray();
}

// While the face is wrapped the hair is the plain stand-in picture, in both looks.
void AbstractCharacter::hairForXray(const char* format) {
    const bool covered = overlayFaceChar_ && overlayFaceChar_->isVisible();
    reloadPart(hairChar_.get(), covered ? "chara7_hair1_1.png" : format);
}

// The heart beats for ever; every switch into the X-ray look (and every
// return to the pose in it) calls this again, so the beat running already is
// replaced, never joined by a second one.
void AbstractCharacter::showHeartXray() {
    Sprite* heart = heartChar_.get();
    if (heart == nullptr) {
        return;
    }
    // Repeats until no action with the tag is left, so it does not matter how many there are.
    while (heart->getActionByTag(kHeartbeatTag) != nullptr) {
        heart->stopActionByTag(kHeartbeatTag);
    }
    // One round has two beats, to 0.5 and to 0.6, each falling back to 0.4. It takes four times
    // 0.1 plus two pauses of one second, 2.4 seconds in all.
    engine::Action* beat = engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.1f, 0.5f), engine::ScaleTo::create(0.1f, 0.4f),
         engine::DelayTime::create(1.0f), engine::ScaleTo::create(0.1f, 0.6f),
         engine::ScaleTo::create(0.1f, 0.4f), engine::DelayTime::create(1.0f)}));
    // The tag is how the next call finds this action; without it the loop above would miss it.
    beat->setTag(kHeartbeatTag);
    heart->runAction(beat);
}

void AbstractCharacter::hideXray() {
    if (mouseChar_) {
        // A mouth sequence still running, such as the one from getDrug, would put an X-ray mouth
        // back over the normal picture. A stopped move can leave the mouth displaced, so its
        // position is reset too.
        mouseChar_->stopAllActions();
        mouseChar_->setPosition(getMousePosition());
    }
    if (heartChar_) {
        heartChar_->stopAllActions();
        heartChar_->setVisible(false);
    }
    for (Sprite* part :
         {eyeBrowLeftChar_.get(), eyeBrowRightChar_.get(), eyeLeftChar_.get(), eyeRightChar_.get(),
          eyeBgChar_.get(), closeEyeLeftChar_.get(), closeEyeRightChar_.get()}) {
        setShown(part, true);
    }
    hairForXray("chara%d_hair1_1.png");
    reloadPart(faceChar_.get(), "chara%d_face1_1.png");
    reloadPart(bodyChar_.get(), "chara%d_body1_1.png");
    reloadPart(mouseChar_.get(), "chara%d_mouse1.png");
    if (longHairChar_) {
        reloadPart(longHairChar_.get(), "chara%d_hair2_1.png");
    }
    if (hasSwollenFaceSet()) {
        setShown(faceCharSwollen_.get(), true);
    }
    // Comes after the normal pictures are loaded, since it puts the faces, mouths and marks of the
    // remaining diseases on top of them.
    visibleDisease();
    // visibleDisease shows the arm marks if isXRayOn() still returns true at this point; hiding
    // them here makes the result independent of that.
    setShown(brokenLeftHand_.get(), false);
    setShown(brokenRightHand_.get(), false);
}
