// The arm views of the body zoom: the injury of the visit and where it sits,
// the X-ray switching of every view, and the little hand tweezers.
#include "clinic/ClinicCodes.h"
#include "clinic/RoomPictures.h"
#include "data/DiseaseId.h"
#include "data/SceneId.h"
#include "engine/actions/RotateTo.h"
#include "zoom/BodyZoom.h"

namespace {

// The note's area each arm view records: crosswise to the scene of its
// complaints, as the note has always read them.
constexpr int kRightArmArea = SceneId::kLeftArm;
constexpr int kLeftArmArea = SceneId::kRightArm;

// A point computed from the zoom's size (W, H) and a picture's size (pw,
// ph): (kW * W + kPw * pw + dx, kH * H + kPh * ph + dy).
struct Place {
    // With {0.5, -0.5, 22, 1/3, 0, 0}, a 400 x 600 zoom and an 80 x 60 picture, x is 200 - 40 + 22
    // = 182 and y is 200.
    float kW, kPw, dx, kH, kPh, dy;
    engine::Point at(engine::Size zoom, engine::Size picture) const {
        return engine::Point(kW * zoom.width + kPw * picture.width + dx,
                             kH * zoom.height + kPh * picture.height + dy);
    }
};

// One arm complaint: its id on each arm, the picture it shows and where.
struct ArmComplaint {
    int rightId;
    int leftId;
    // Indexes kRightArmPictures or kLeftArmPictures, so it must stay below 7.
    int pictureIndex;
    Place right;
    Place rightXRay;
    // The left arm has no X-ray entry of its own; this one is used for both looks.
    Place left;
};

constexpr float kThird = 1.0f / 3;
constexpr int kSplinterIndex = 4;

// The ids are searched in order and the first match wins, so an id must not appear twice for one
// arm. Complaints may share a picture: both cuts use index 0 and both bites index 5.
constexpr ArmComplaint kArmComplaints[] = {
    // cut, lower / upper
    {DiseaseId::kCutRightArmLower,
     DiseaseId::kCutLeftArmLower,
     0,
     {0.5f, -0.5f, 22, kThird, 0, 0},
     {0.5f, -0.5f, 22, kThird, 0, 0},
     {0.5f, 0.5f, -14, kThird, 0, -45}},
    {DiseaseId::kCutRightArmUpper,
     DiseaseId::kCutLeftArmUpper,
     0,
     {0.5f, -1, -3, 1, -0.5f, -35},
     {0.5f, -1, -3, 1, -0.5f, -35},
     {0.5f, 1, -14, 1, -1, -50}},
    // sprain
    {DiseaseId::kSprainedRightArm,
     DiseaseId::kSprainedLeftArm,
     1,
     {0.5f, -0.25f, 17, kThird, 0.25f, -16},
     {0.5f, -0.25f, 17, kThird, 0.25f, -16},
     {0.5f, 0.25f, -20, kThird, kThird, -30}},
    // burn, lower / upper
    {DiseaseId::kBurnRightArmLower,
     DiseaseId::kBurnLeftArmLower,
     3,
     {0.5f, 0, 0, 0.25f, 0, -32},
     {0.5f, 0, 0, 0.25f, 0, -32},
     {0.5f, 0, -5, 0.25f, 0, -32}},
    {DiseaseId::kBurnRightArmUpper,
     DiseaseId::kBurnLeftArmUpper,
     2,
     {0.5f, -kThird, -2, 0.5f, 1, 85},
     {0.5f, -kThird, -2, 0.5f, 1, 85},
     {0.5f, kThird, 6, 1, -1, -50}},
    // insect bite, lower / upper
    {DiseaseId::kBiteRightArmLower,
     DiseaseId::kBiteLeftArmLower,
     5,
     {0.5f, -0.5f, 22, 0.5f, 0, 14},
     {0.5f, -0.5f, 22, 0.5f, 0, 14},
     {0.5f, 1, -14, 0.5f, 0, -50}},
    {DiseaseId::kBiteRightArmUpper,
     DiseaseId::kBiteLeftArmUpper,
     5,
     {0.5f, -0.5f, 0, 1, 0, -186},
     {0.5f, -0.5f, 0, 1, 0, -186},
     {0.5f, 1, 6, 1, -1, -50}},
    // broken arm
    {DiseaseId::kBrokenRightArm,
     DiseaseId::kBrokenLeftArm,
     6,
     {0.5f, -0.25f, 7, kThird, 2 * kThird, -41},
     {0.5f, -0.25f, 7, kThird, 2 * kThird, 14},
     {0.5f, 0.125f, -14, kThird, 2 * kThird, -50}},
    // splinter: placed by the splinter table below
    {DiseaseId::kSplinterRightArm, DiseaseId::kSplinterLeftArm, kSplinterIndex, {}, {}, {}},
};

// Where the splinter's sore skin sits, by the arm's random number (0-4).
constexpr Place kSplinterRight[5] = {
    {0.2f, 0, 10, kThird, 0, -20},    {0.4f, -0.5f, 15, 0.25f, 0, -30},
    {0.4f, kThird, 0, 0.25f, 0, -45}, {0.4f, 1, 0, 0.25f, -0.25f, -20},
    {0.6f, 0, -5, 0.25f, 0, -5},
};
// The same factors as the normal table with only the offsets moved: x is 5 or 10 lower and y 10 or
// 15 higher. A change to one table's factors belongs in the other too.
constexpr Place kSplinterRightXRay[5] = {
    {0.2f, 0, 0, kThird, 0, -10},       {0.4f, -0.5f, 5, 0.25f, 0, -20},
    {0.4f, kThird, -10, 0.25f, 0, -35}, {0.4f, 1, -5, 0.25f, -0.25f, -5},
    {0.6f, 0, -10, 0.25f, 0, 10},
};
constexpr Place kSplinterLeft[5] = {
    {0.4f, -0.25f, -14, 0.25f, 0, -5}, {0.4f, 0, 1, 0.25f, -0.25f, -15},
    {0.6f, -0.5f, -24, 0.25f, 0, -45}, {0.6f, 0, -14, 0.25f, 0, -35},
    {0.8f, -0.5f, -9, kThird, 0, -15},
};
// Entry by entry this is the normal left table with 10 added to dx and 15 to dy.
constexpr Place kSplinterLeftXRay[5] = {
    {0.4f, -0.25f, -4, 0.25f, 0, 10},  {0.4f, 0, 11, 0.25f, -0.25f, 0},
    {0.6f, -0.5f, -14, 0.25f, 0, -30}, {0.6f, 0, -4, 0.25f, 0, -20},
    {0.8f, -0.5f, 1, kThird, 0, 0},
};

// Compares only the chosen arm's ids, so a left arm id looked up with rightArm true gives null.
// restoreArmMark relies on this to tell the arms apart.
const ArmComplaint* findArmComplaint(int diseaseId, bool rightArm) {
    for (const auto& complaint : kArmComplaints) {
        if ((rightArm ? complaint.rightId : complaint.leftId) == diseaseId) {
            return &complaint;
        }
    }
    return nullptr;
}

bool isSplinter(int diseaseId) {
    return diseaseId == DiseaseId::kSplinterRightArm || diseaseId == DiseaseId::kSplinterLeftArm;
}

// The order is fixed by pictureIndex in the complaint table. Entries 0, 4 and 5 are the same for
// both arms; the sprain, burn and broken arm pictures differ.
const std::array<std::string, 7> kRightArmPictures = {
    "dia_injury1_1.png", "dia_injury2_2.png", "dia_injury3_1.png",      "dia_injury3_3.png",
    "dia_injury4_1.png", "dia_injury5_1.png", "dia_zoom_rightarm_4.png"};
const std::array<std::string, 7> kLeftArmPictures = {
    "dia_injury1_1.png", "dia_injury2_1.png", "dia_injury3_2.png",     "dia_injury3_4.png",
    "dia_injury4_1.png", "dia_injury5_1.png", "dia_zoom_leftarm_4.png"};

constexpr const char* kSplinterSkinPicture = "dia_injury4_2.png";
constexpr const char* kRightBrokenXRay = "chara1_zoom_rightarm_3.png";
constexpr const char* kLeftBrokenXRay = "chara1_zoom_leftarm_3.png";

// Without a source texture the sprite keeps the picture it has.
void reinitFrom(engine::Sprite* sprite, engine::Sprite* from) {
    if (from != nullptr && from->getTexture() != nullptr) {
        sprite->initWithTexture(from->getTexture());
    }
}

}  // namespace

const std::array<std::string, 7>& BodyZoom::rightArmPictures() const {
    return kRightArmPictures;
}

const std::array<std::string, 7>& BodyZoom::leftArmPictures() const {
    return kLeftArmPictures;
}

// --- Arm view ----------------------------------------------------------------------

void BodyZoom::showHandIll(bool, bool rightArm) {
    // The background belongs to the body view and would otherwise lie over the arm.
    bigBG_->setVisible(false);
    for (const auto& condition : rightArm ? rightHandList_ : leftHandList_) {
        // Complaints without a table entry are skipped here, because showArmComplaint uses the
        // entry it finds without a null check. If several match, randomIll_ and handInjury_
        // describe the last one.
        if (findArmComplaint(condition->getDiseaseId(), rightArm) != nullptr) {
            showArmComplaint(condition->getDiseaseId(), rightArm);
        }
    }
    // The arm drawn on the right of the screen is noted as the left arm's
    // finding, and the other way round.
    record(rightArm ? kRightArmArea : kLeftArmArea, 1);
}

void BodyZoom::showArmComplaint(int diseaseId, bool rightArm) {
    const ArmComplaint* complaint = findArmComplaint(diseaseId, rightArm);
    const bool xRay = xRayOn();
    randomIll_ = diseaseId;
    // The X-ray of a broken arm is a picture of the whole arm, so it replaces the zoom's own. This
    // comes before the mark is placed because the placement uses the zoom's content size, which
    // can change with the picture.
    if (xRay && diseaseId == (rightArm ? DiseaseId::kBrokenRightArm : DiseaseId::kBrokenLeftArm)) {
        initWithFile(rightArm ? kRightBrokenXRay : kLeftBrokenXRay);
    }
    const auto& pictures = rightArm ? kRightArmPictures : kLeftArmPictures;
    handInjury_ = RoomPictures::sprite(pictures[complaint->pictureIndex]);
    // The splinter's table entry has empty places, so it must leave this path before they are
    // used.
    if (isSplinter(diseaseId)) {
        placeSplinter(rightArm, xRay);
        return;
    }
    const Place& place =
        rightArm ? (xRay ? complaint->rightXRay : complaint->right) : complaint->left;
    handInjury_->setPosition(place.at(getContentSize(), handInjury_->getContentSize()));
    // The mark is placed and added even in X-ray, just hidden, so that switching back only has to
    // show it.
    handInjury_->setVisible(!xRay);
    addChild(handInjury_.get());
}

engine::Point BodyZoom::splinterPoint(bool rightArm, bool xRay) const {
    // The remainder keeps the index within the five entries: 7 gives entry 2. For the right arm in
    // the normal look, with a 400 x 600 zoom and 60 x 60 skin, that is x = 160 + 20 = 180 and y =
    // 150 - 45 = 105; in X-ray it is (170, 115).
    const int n = (rightArm ? randomNumberRight_ : randomNumberLeft_) % 5;
    const Place& place = rightArm ? (xRay ? kSplinterRightXRay[n] : kSplinterRight[n])
                                  : (xRay ? kSplinterLeftXRay[n] : kSplinterLeft[n]);
    const engine::Size skin = handOverlay_ ? handOverlay_->getContentSize() : engine::Size();
    return place.at(getContentSize(), skin);
}

void BodyZoom::placeSplinter(bool rightArm, bool xRay) {
    // The old skin leaves the picture before its reference is replaced; otherwise it would stay
    // there with no member pointing to it.
    if (handOverlay_) {
        handOverlay_->removeFromParent();
    }
    handOverlay_ = RoomPictures::sprite(kSplinterSkinPicture);
    // Only the skin is hidden in X-ray. The splinter itself stays visible.
    handOverlay_->setVisible(!xRay);
    const engine::Point o = splinterPoint(rightArm, xRay);
    handOverlay_->setPosition(o);
    const engine::Size i = handInjury_->getContentSize();
    // The splinter sits slightly off the skin's point, by 1/32 of its own size: a 64 x 32 picture
    // goes 2 to the left and 1 up.
    handInjury_->setPosition(o.x - i.width / 32, o.y + i.height / 32);
    addChild(handOverlay_.get());
    addChild(handInjury_.get());
}

// --- X-ray switching ---------------------------------------------------------------

void BodyZoom::changeItemXRay(engine::Sprite* part) {
    // Changes the zoom's own picture only; the children and the background stay as they are.
    reinitFrom(this, part);
}

void BodyZoom::changeBodyXRay(engine::Sprite* part) {
    bigBG_->setAnchorPoint(engine::Point(0, 0));
    reinitFrom(this, part);
    reinitFrom(bigBG_.get(), part);
    // Re-initialising resets the anchor to the centre, so the centre goes to
    // the middle of the zoom: the picture covers the zoom exactly again.
    const engine::Size size = getContentSize();
    bigBG_->setPosition(size.width / 2, size.height / 2);
}

void BodyZoom::changeHandXRay(engine::Sprite* part) {
    // The plain arm picture is set first for both looks; a broken arm in X-ray then replaces it
    // below.
    reinitFrom(this, part);
    if (!xRayOn()) {
        // Runs after the picture change above, so the mark is placed by the size of the normal
        // picture.
        restoreArmMark();
        return;
    }
    // With randomIll_ at kNone the default case runs, which hides a mark that is still held.
    switch (randomIll_) {
        case DiseaseId::kBrokenRightArm:
        case DiseaseId::kBrokenLeftArm:
            initWithFile(randomIll_ == DiseaseId::kBrokenRightArm ? kRightBrokenXRay
                                                                  : kLeftBrokenXRay);
            // The X-ray picture takes over from the drawn mark, so the broken arm goes on to the
            // hiding step.
            [[fallthrough]];
        case 21:
        case 23:
            if (handInjury_) {
                handInjury_->setVisible(false);
            }
            break;
        case DiseaseId::kSplinterRightArm:
        case DiseaseId::kSplinterLeftArm:
            // Hiding the skin does not release it, so splinterPoint below can still use its size.
            if (handOverlay_) {
                handOverlay_->setVisible(false);
            }
            if (handInjury_) {
                handInjury_->setPosition(
                    splinterPoint(randomIll_ == DiseaseId::kSplinterRightArm, true));
            }
            break;
        default:
            if (handInjury_) {
                handInjury_->setVisible(false);
            }
            break;
    }
}

// Back from the X-ray look: the mark shows again where the normal look has it.
void BodyZoom::restoreArmMark() {
    // A cured arm has randomIll_ at kNone, so its mark is not brought back when the X-ray is
    // switched off.
    if (!handInjury_ || randomIll_ == kNone) {
        return;
    }
    // The id alone tells the arm: if it is not among the right arm's ids, it is taken as a left
    // arm's.
    const bool rightArm = findArmComplaint(randomIll_, true) != nullptr;
    const ArmComplaint* complaint = findArmComplaint(randomIll_, rightArm);
    handInjury_->setVisible(true);
    if (isSplinter(randomIll_)) {
        // Worked out afresh from the normal table, with the same 1/32 shift that placeSplinter
        // uses, so the splinter returns to where it was first drawn.
        const engine::Point o = splinterPoint(rightArm, false);
        const engine::Size i = handInjury_->getContentSize();
        handInjury_->setPosition(o.x - i.width / 32, o.y + i.height / 32);
        if (handOverlay_) {
            handOverlay_->setVisible(true);
            handOverlay_->setPosition(o);
        }
        return;
    }
    // The left arm takes the same place in both looks, while the right arm returns from its X-ray
    // place to the normal one.
    const Place& place = rightArm ? complaint->right : complaint->left;
    handInjury_->setPosition(place.at(getContentSize(), handInjury_->getContentSize()));
}

// --- Hand tweezers -----------------------------------------------------------------

void BodyZoom::setTweezerHand(engine::Sprite* far, engine::Sprite* near) {
    // A null or empty source leaves that hand's earlier picture in place, so the two hands can be
    // changed separately.
    reinitFrom(handTweezer_.get(), far);
    reinitFrom(handTweezer1_.get(), near);
}

engine::Point BodyZoom::showHandTweezer(bool left, bool near, int part, int pose) {
    // A quarter turn lays the hand's height along the x axis, which is why heights appear in many
    // of the x offsets below. Both hands turn, though only one is moved, and their visibility is
    // not changed here.
    const float angle = left ? -90.0f : 90.0f;
    handTweezer_->runAction(engine::RotateTo::create(0.1f, angle));
    handTweezer1_->runAction(engine::RotateTo::create(0.1f, angle));
    const engine::Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    const float tw = handTweezer_->getContentSize().width;
    const float th = handTweezer_->getContentSize().height;
    const float tw1 = handTweezer1_->getContentSize().width;
    const float th1 = handTweezer1_->getContentSize().height;
    // Keeps the index inside the three-entry tables whatever pose is passed.
    const int p = pose == 0 || pose == 1 ? pose : 2;
    engine::Point at;
    // The near hand ignores the pose. With a 400 x 600 zoom, th1 30 and tw1 80, the right arm
    // gives (140, 70) from the left and (260, 150) from the right.
    if (near) {
        if (part == ZoomPartRightArm) {
            at = left ? engine::Point(w / 2 - 2 * th1, h / 4 - tw1)
                      : engine::Point(w / 2 + 2 * th1, h / 4);
        } else {
            at = left ? engine::Point(w / 2 - 2 * th1, h / 4)
                      : engine::Point(w / 2 + 5 * th1 / 2, h / 4);
        }
        handTweezer1_->setPosition(at);
        return at;
    }
    // The index is the pose, from high on the arm down to the middle. With a 400 x 600 zoom and th
    // 40, pose 0 gives (150, 560), pose 1 gives (160, 480) and pose 2 about (173, 300).
    const engine::Point farPart3Left[3] = {
        {w / 2 - 5 * th / 4, h - th}, {w / 2 - th, h - 3 * th}, {w / 2 - 2 * th / 3, h / 2}};
    const engine::Point farPart3Right[3] = {
        {w / 2 - tw / 4, h - th}, {w / 2, h - 3 * th}, {w / 2 + tw / 4, h / 2}};
    // Mirrors farPart3Right about the zoom's middle: the quarter-width offsets change sign and the
    // heights stay the same.
    const engine::Point farPart4Left[3] = {
        {w / 2 + tw / 4, h - th}, {w / 2, h - 3 * th}, {w / 2 - tw / 4, h / 2}};
    // Measured from the zoom's right edge and not from its middle: with w 400 and th 40 the x
    // values are 350, 340 and 330.
    const engine::Point farPart4Right[3] = {
        {w - 5 * th / 4, h - th}, {w - 3 * th / 2, h - 3 * th}, {w - 7 * th / 4, h / 2}};
    if (part == ZoomPartRightArm) {
        at = left ? farPart3Left[p] : farPart3Right[p];
    } else {
        at = left ? farPart4Left[p] : farPart4Right[p];
    }
    handTweezer_->setPosition(at);
    return at;
}

void BodyZoom::addTweezer(engine::Sprite* tweezer, int which, bool) {
    if (tweezer == nullptr) {
        return;
    }
    // 0 stands for the far hand and other values for the near one. The position is read now, so
    // moving the hand afterwards does not take the tweezers along.
    const engine::Point from =
        which != 0 ? handTweezer1_->getPosition() : handTweezer_->getPosition();
    // From a hand at (140, 70), tweezers 80 high go to (160, 90).
    tweezer->setPosition(from.x + 20, from.y + tweezer->getContentSize().height / 4);
    addChild(tweezer);
}

void BodyZoom::removeTweezer(engine::Sprite* tweezer) {
    // The parent check makes a repeated call harmless and leaves tweezers that belong to another
    // node alone.
    if (tweezer != nullptr && tweezer->getParent() == this) {
        removeChild(tweezer);
    }
}
