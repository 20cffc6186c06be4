/*
 * Keeps what the player can learn about the patient during one visit and moves each finding from
 * unexamined to examined. init gives the clean start, setCheckItem and setAllCheckResult then
 * write the complaints into it, and seeAllCheckResult later reveals one area at a time. These
 * findings all go through the private lookup finding, which maps area, sub-area and view to one
 * member, so that mapping exists in a single place.
 */
#include "data/MedicalNoteData.h"

#include "data/SceneId.h"
#include "engine/core/Create.h"
#include "engine/platform/Random.h"

namespace {

bool isArm(int area) {
    return area == SceneId::kLeftArm || area == SceneId::kRightArm;
}

}  // namespace

MedicalNoteData* MedicalNoteData::create() {
    return engine::create<MedicalNoteData>();
}

// Sets the same values as the member initialisers, so calling it again returns a used record to
// its start.
bool MedicalNoteData::init() {
    sleep_ = moisture_ = taste_ = washing_ = rinseMouth_ = toothpaste_ = true;
    temperature_ = 0;
    for (bool isXRay : {false, true}) {
        for (int area = SceneId::kWholePatient; area <= SceneId::kRightArm; ++area) {
            // Sub-areas matter for the body alone; the other areas are simply written twice with
            // the same value.
            for (int subArea : {BodyArea::kGut, BodyArea::kStomach}) {
                if (int* value = finding(area, subArea, isXRay)) {
                    *value = kUnexaminedClear;
                }
            }
        }
    }
    earPhone_ = false;
    heartTime_ = 0;
    heartTimerImgNo_ = 0;
    earFaceFlag_ = false;
    earHeartFlag_ = false;
    return true;
}

// Returns a pointer to the member, so callers can both read and change it. It is null for an
// unknown area and for the body with a sub-area other than gut or stomach.
int* MedicalNoteData::finding(int area, int subArea, bool isXRay) {
    switch (area) {
        case SceneId::kWholePatient:
            return isXRay ? &nose_x_ : &nose_;
        case SceneId::kEyes:
            return isXRay ? &eye_x_ : &eye_;
        case SceneId::kMouth:
            return isXRay ? &mouth_x_ : &mouth_;
        case SceneId::kBody:
            if (subArea == BodyArea::kGut) {
                return isXRay ? &guts_x_ : &guts_;
            }
            if (subArea == BodyArea::kStomach) {
                return isXRay ? &stomach_x_ : &stomach_;
            }
            return nullptr;
        case SceneId::kLeftArm:
            return isXRay ? &left_hand_x_ : &left_hand_;
        case SceneId::kRightArm:
            return isXRay ? &right_hand_x_ : &right_hand_;
        default:
            return nullptr;
    }
}

void MedicalNoteData::setCheckItem(const std::vector<int>& itemIds) {
    // The order follows the item ids, offset by one: id 3 clears answers[2], which is taste_.
    bool* answers[] = {&sleep_, &moisture_, &taste_, &washing_, &rinseMouth_, &toothpaste_};
    for (int id : itemIds) {
        // Zero and unknown ids are skipped before they can index past the array. Answers are only
        // ever turned bad here, so a repeated id changes nothing.
        if (id >= 1 && id <= 6) {
            *answers[id - 1] = false;
        }
    }
}

// For a complaint in scene 5 with X-ray 1, both left_hand_x_ and left_hand_ become 3. With X-ray 0
// only left_hand_ does.
void MedicalNoteData::markComplaint(const ConditionData& condition) {
    const int area = condition.getSceneId();
    const int subArea = condition.getAreaId();
    const int xray = condition.getXrayId();
    if (xray != 0 && xray != 1) {
        return;
    }
    // A body complaint without a gut or stomach sub-area has no finding and is passed over.
    if (int* value = finding(area, subArea, xray == 1)) {
        *value = kUnexaminedFound;
    }
    // An arm broken under the skin still hurts: the normal note lists it too.
    if (xray == 1 && isArm(area)) {
        *finding(area, subArea, false) = kUnexaminedFound;
    }
}

// Meant for a fresh record: a marked area goes back to 3 even if it was examined, and areas
// without a complaint are left as they are. Two complaints in one area share a single finding.
void MedicalNoteData::setAllCheckResult(const engine::Array<ConditionData>& conditions) {
    for (const auto& condition : conditions) {
        markComplaint(*condition);
    }
}

void MedicalNoteData::seeAllCheckResult(int area, int subArea, bool isXRay) {
    int* value = finding(area, subArea, isXRay);
    if (value == nullptr) {
        return;
    }
    // The values 0 and 2 match neither branch, so examining an area again keeps its result. The
    // other view of the same area stays unexamined.
    if (*value == kUnexaminedClear) {
        *value = kExaminedClear;
    } else if (*value == kUnexaminedFound) {
        *value = kExaminedFound;
    }
}

void MedicalNoteData::setEarResult() {
    heartTimerImgNo_ = static_cast<int>(engine::Random::secure32() % 3) + 1;
    // The remainder runs from 0 to 30, which gives 60 to 90 with both ends possible; a draw of 100
    // leaves 7 and gives 67.
    heartTime_ = static_cast<int>(engine::Random::secure32() % 31) + 60;
}

// The keys are written out by hand, so a new member appears in the dump only once it is added
// here.
nlohmann::json MedicalNoteData::toJson() const {
    return {{"sleep", sleep_},
            {"moisture", moisture_},
            {"taste", taste_},
            {"washing", washing_},
            {"rinseMouth", rinseMouth_},
            {"toothpaste", toothpaste_},
            {"temperature", temperature_},
            {"nose", nose_},
            {"mouth", mouth_},
            {"right_hand", right_hand_},
            {"eye", eye_},
            {"stomach", stomach_},
            {"guts", guts_},
            {"left_hand", left_hand_},
            {"nose_x", nose_x_},
            {"mouth_x", mouth_x_},
            {"right_hand_x", right_hand_x_},
            {"eye_x", eye_x_},
            {"stomach_x", stomach_x_},
            {"guts_x", guts_x_},
            {"left_hand_x", left_hand_x_},
            {"earPhone", earPhone_},
            {"heartTime", heartTime_},
            {"heartTimerImgNo", heartTimerImgNo_},
            {"earFaceFlag", earFaceFlag_},
            {"earHeartFlag", earHeartFlag_}};
}
