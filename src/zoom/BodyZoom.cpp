// The body zoom's set-up, its measurements and hit tests, and the cures.
#include "zoom/BodyZoom.h"

#include "app/GameLog.h"
#include "clinic/RoomPictures.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "data/DiseaseId.h"
#include "data/MedicalNoteData.h"
#include "data/SceneId.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kRedEyePicture = "dia_injury7_1.png";
constexpr const char* kStyePicture = "dia_injury9_1.png";
// The limit is exclusive: a tool exactly 60 units from the injury does not match.
constexpr float kHandIllReach = 60;

}  // namespace

BodyZoom* BodyZoom::create(engine::Sprite* part) {
    return engine::create<BodyZoom>(part);
}

// A null part and a part without a texture take the same path: the base init makes an empty sprite
// and the rest of the set-up still runs.
bool BodyZoom::init(engine::Sprite* part) {
    engine::Texture* texture = part != nullptr ? part->getTexture() : nullptr;
    if (texture == nullptr) {
        engine::logDebug(kGameLogTag, "body zoom: no zoom picture, the view stays empty");
        if (!Sprite::init()) {
            return false;
        }
    } else if (!initWithTexture(texture)) {
        return false;
    }
    // Both are made empty here because the hand tweezer methods use them without a null check;
    // setTweezerHand gives them their pictures later.
    handTweezer_ = engine::Sprite::create();
    handTweezer1_ = engine::Sprite::create();
    handTweezer_->setVisible(false);
    handTweezer1_->setVisible(false);
    DataManager* store = DataManager::shareDataManager();
    // Must be set before fetchLists, which reads the lists through this pointer.
    conditions_ = store->getConditionDataManager();
    note_ = store->getMedicalNoteData();
    createEyeMarks();
    fetchLists();
    createBigBackground();
    const engine::Size size = getContentSize();
    // Half the zoom's own size puts its lower left corner on the parent's origin when the anchor
    // is the centre: a 400 x 600 picture goes to (200, 300).
    setPosition(size.width / 2, size.height / 2);
    addChild(handTweezer_.get(), -1);
    addChild(handTweezer1_.get(), -1);
    return true;
}

void BodyZoom::createEyeMarks() {
    leftEyeBg_ = RoomPictures::sprite(kRedEyePicture);
    rightEyeBg_ = RoomPictures::sprite(kRedEyePicture);
    monomorai_ = RoomPictures::sprite(kStyePicture);
}

void BodyZoom::fetchLists() {
    if (conditions_ == nullptr) {
        return;  // no visit drawn: nothing to show
    }
    eyeList_ = conditions_->getListWithScene(SceneId::kEyes);
    mouthList_ = conditions_->getListWithScene(SceneId::kMouth);
    bodyList_ = conditions_->getListWithScene(SceneId::kBody);
    leftHandList_ = conditions_->getListWithScene(SceneId::kLeftArm);
    rightHandList_ = conditions_->getListWithScene(SceneId::kRightArm);
}

void BodyZoom::createBigBackground() {
    // The X-ray state is read once here; a later switch reaches this sprite through
    // changeBodyXRay.
    bigBG_ = RoomPictures::sprite(xRayOn() ? "dia_zoom_int_2.png" : "dia_zoom_int_1.png");
    bigBG_->setAnchorPoint(engine::Point(0, 0));
    bigBG_->setPosition(0, 0);
    addChild(bigBG_.get(), 3);
}

bool BodyZoom::xRayOn() {
    return DataManager::shareDataManager()->getIsXRay();
}

void BodyZoom::record(int area, int subArea) const {
    // Without a note the examination simply goes unrecorded. The X-ray state passed on is the one
    // at the moment of the call.
    if (note_ != nullptr) {
        note_->seeAllCheckResult(area, subArea, xRayOn());
    }
}

// --- Measurements and hit tests ----------------------------------------------------

float BodyZoom::leftEyeDis(engine::Sprite* tool) const {
    if (tool == nullptr || !leftEye_) {
        // A missing tool or pupil reads as very far away, so a caller looking for a small distance
        // finds no match.
        return 1e9f;
    }
    return tool->getPosition().distance(leftEye_->getPosition());
}

float BodyZoom::rightEyeDis(engine::Sprite* tool) const {
    if (tool == nullptr || !rightEye_) {
        return 1e9f;
    }
    return tool->getPosition().distance(rightEye_->getPosition());
}

engine::Point BodyZoom::convertPos(engine::Sprite* tool, float sx, float sy) const {
    if (tool == nullptr) {
        return engine::Point();
    }
    // Each axis has its own factor: a tool at (100, 200) with sx 0.5 and sy 2 becomes (50, 400).
    return engine::Point(tool->getPositionX() * sx, tool->getPositionY() * sy);
}

bool BodyZoom::isInBound(engine::Sprite* tool, float sx, float sy) const {
    const bool inside = tool != nullptr && boundingBox().containsPoint(convertPos(tool, sx, sy));
    engine::logDebug(kGameLogTag, "body zoom: tool in bound %d", inside ? 1 : 0);
    return inside;
}

bool BodyZoom::isMatchHandIll(engine::Sprite* tool, float sx, float sy) const {
    if (tool == nullptr || !handInjury_) {
        return false;
    }
    // The tool's position is scaled before the comparison, unlike in the eye distances, which use
    // it as it is.
    return convertPos(tool, sx, sy).distance(handInjury_->getPosition()) < kHandIllReach;
}

bool BodyZoom::isMatchGerm(engine::Sprite*, float, float, int) const {
    return true;
}

bool BodyZoom::isMatchGermNotScoll(engine::Sprite*, float, float, int) const {
    return true;
}

float BodyZoom::germDis(engine::Sprite*, int) const {
    return 0;
}

// --- Cures ---------------------------------------------------------------------------

bool BodyZoom::clearMatching(const ConditionList& list, int diseaseId) const {
    bool found = false;
    // The loop goes on after a match, so duplicates of a complaint are all flagged. An empty list
    // gives false.
    for (const auto& condition : list) {
        if (condition->getDiseaseId() == diseaseId) {
            condition->setClearFlag(true);
            found = true;
        }
    }
    return found;
}

void BodyZoom::treatEye(int diseaseId) {
    // The result is ignored: the marks and randomIll_ below are reset even if the list did not
    // hold this id.
    clearMatching(eyeList_, diseaseId);
    if (diseaseId == DiseaseId::kStye && monomorai_) {
        monomorai_->setVisible(false);
    }
    if (diseaseId == DiseaseId::kRedEyes) {
        isLeftIll_ = false;
        isRightIll_ = false;
    }
    randomIll_ = kNone;
}

void BodyZoom::treatMouth(int diseaseId) {
    clearMatching(mouthList_, diseaseId);
    randomIll_ = kNone;
}

void BodyZoom::treatBody(int group, int benpi) {
    // The two arguments are handled independently. treatBody(kGermsGut, kNone) hides the three gut
    // germs, resets their flag and flags the gut complaint, but leaves the constipation marks
    // alone.
    if (group == kGermsStomach) {
        // Hidden, not removed: the germs stay held in their trio and only their visibility
        // changes.
        hideAll(germStomach_);
        germStomachFlag_ = kNone;
    } else if (group == kGermsGut) {
        hideAll(germGut_);
        germGutFlag_ = kNone;
    } else if (group == kGermsLung) {
        hideAll(germLung_);
        germLungFlag_ = kNone;
    }
    if (benpi == kConstipation) {
        for (const auto& mark : dis_) {
            if (mark) {
                mark->setVisible(false);
            }
        }
        diseaseBenpi_ = kNone;
    }
    // -1 matches no complaint, so only the groups given are cured.
    clearMatching(bodyList_, group);
    clearMatching(bodyList_, benpi);
}

void BodyZoom::treatHand(bool rightArm, int diseaseId) {
    // An id that is not in the chosen arm's list changes nothing, so treating the wrong arm leaves
    // the marks and randomIll_ in place.
    if (clearMatching(rightArm ? rightHandList_ : leftHandList_, diseaseId)) {
        removeArmMarks();
        randomIll_ = kNone;
    }
}

void BodyZoom::treatRightBreak(int diseaseId) {
    // Unlike treatHand this leaves the marks on the picture; delayTreathand is the separate step
    // that takes them off.
    clearMatching(rightHandList_, diseaseId);
    randomIll_ = kNone;
}

void BodyZoom::treatLeftBreak(int diseaseId) {
    clearMatching(leftHandList_, diseaseId);
    randomIll_ = kNone;
}

void BodyZoom::delayTreathand() {
    removeArmMarks();
}

void BodyZoom::removeArmMarks() {
    if (handInjury_) {
        // The member keeps its reference after this, so a non-null handInjury_ does not mean that
        // the mark is still on the picture.
        handInjury_->removeFromParent();
    }
    if (handOverlay_) {
        handOverlay_->removeFromParent();
    }
}

void BodyZoom::hideAll(const GermTrio& germs) {
    for (const auto& germ : germs) {
        if (germ) {
            germ->setVisible(false);
        }
    }
}
