#include "CureBook.h"

#include <algorithm>
#include <cstdlib>

#include "clinic/ClinicCodes.h"
#include "data/ConditionDataManager.h"
#include "data/SickPattern.h"

namespace {

using View = CureBook::View;
using Aim = CureBook::Aim;
using Motion = CureBook::Motion;

constexpr const char* kZoomPending = "its zoom-view treatment does not cure through touches yet";
constexpr const char* kXRayPending = "found only with the X-ray walk, which is not built yet";

// clang-format off
const std::vector<CureBook::Entry> kEntries = {
    {1,  ToolMedicine,   View::Room,     Aim::UnderMouth, Motion::Hold, true,  ""},
    {2,  ToolAntiseptic, View::Body,     Aim::InView,     Motion::Rub,  false, kZoomPending},
    {3,  ToolAntiseptic, View::Body,     Aim::InView,     Motion::Rub,  false, kZoomPending},
    {4,  ToolToilet,     View::Body,     Aim::InView,     Motion::Hold, false, kZoomPending},
    {5,  ToolEyeDrops,   View::Eyes,     Aim::InView,     Motion::Hold, false, kZoomPending},
    {6,  ToolEyeDrops,   View::Eyes,     Aim::InView,     Motion::Hold, false, kZoomPending},
    {7,  ToolIceBag,     View::Room,     Aim::Forehead,   Motion::Hold, true,  ""},
    {8,  ToolToothBrush, View::Mouth,    Aim::InView,     Motion::Rub,  false, kZoomPending},
    {9,  ToolAntiseptic, View::Body,     Aim::InView,     Motion::Rub,  false, kZoomPending},
    {10, ToolBandage,    View::LeftArm,  Aim::InView,     Motion::Hold, false, kZoomPending},
    {11, ToolBandage,    View::LeftArm,  Aim::InView,     Motion::Hold, false, kZoomPending},
    {12, ToolBandage,    View::RightArm, Aim::InView,     Motion::Hold, false, kZoomPending},
    {13, ToolBandage,    View::RightArm, Aim::InView,     Motion::Hold, false, kZoomPending},
    {14, ToolPlaster,    View::LeftArm,  Aim::InView,     Motion::Hold, false, kXRayPending},
    {15, ToolPlaster,    View::RightArm, Aim::InView,     Motion::Hold, false, kXRayPending},
    {16, ToolRash,       View::Room,     Aim::RashSpots,  Motion::Dab,  true,  ""},
    {17, ToolIceBag,     View::Room,     Aim::Forehead,   Motion::Hold, true,  ""},
    {18, ToolGauze,      View::Room,     Aim::UnderMouth, Motion::Rub,  true,  ""},
    {19, ToolIceBag,     View::RightArm, Aim::InView,     Motion::Hold, false, kZoomPending},
    {20, ToolIceBag,     View::LeftArm,  Aim::InView,     Motion::Hold, false, kZoomPending},
    {21, ToolIceBag,     View::LeftArm,  Aim::InView,     Motion::Hold, false, kZoomPending},
    {22, ToolIceBag,     View::LeftArm,  Aim::InView,     Motion::Hold, false, kZoomPending},
    {23, ToolIceBag,     View::RightArm, Aim::InView,     Motion::Hold, false, kZoomPending},
    {24, ToolIceBag,     View::RightArm, Aim::InView,     Motion::Hold, false, kZoomPending},
    {25, ToolTweezer,    View::LeftArm,  Aim::InView,     Motion::Hold, false, kZoomPending},
    {26, ToolTweezer,    View::RightArm, Aim::InView,     Motion::Hold, false, kZoomPending},
    {27, ToolInsect,     View::LeftArm,  Aim::InView,     Motion::Rub,  false, kZoomPending},
    {28, ToolInsect,     View::LeftArm,  Aim::InView,     Motion::Rub,  false, kZoomPending},
    {29, ToolInsect,     View::RightArm, Aim::InView,     Motion::Rub,  false, kZoomPending},
    {30, ToolInsect,     View::RightArm, Aim::InView,     Motion::Rub,  false, kZoomPending},
};
// clang-format on

}  // namespace

const std::vector<CureBook::Entry>& CureBook::entries() {
    return kEntries;
}

const CureBook::Entry* CureBook::find(int complaint) {
    auto it = std::find_if(kEntries.begin(), kEntries.end(),
                           [complaint](const Entry& e) { return e.complaint == complaint; });
    return it != kEntries.end() ? &*it : nullptr;
}

bool CureBook::canCure(int complaint) {
    const Entry* entry = find(complaint);
    return entry != nullptr && entry->playable;
}

std::vector<int> CureBook::complaintsOf(int pattern) {
    const auto patterns = SickPattern::readAll(ConditionDataManager::kPatternFile);
    std::vector<int> ids;
    if (pattern < 0 || pattern >= static_cast<int>(patterns.size()) || !patterns[pattern]) {
        return ids;
    }
    for (const std::string& id : patterns[pattern]->diseaseIds) {
        ids.push_back(std::atoi(id.c_str()));
    }
    return ids;
}

int CureBook::patternCount() {
    return static_cast<int>(SickPattern::readAll(ConditionDataManager::kPatternFile).size());
}

bool CureBook::canPlayPattern(int pattern, std::string& why) {
    const std::vector<int> ids = complaintsOf(pattern);
    if (ids.empty()) {
        why = "pattern " + std::to_string(pattern) + " is not in the pattern table";
        return false;
    }
    for (int id : ids) {
        const Entry* entry = find(id);
        if (entry == nullptr) {
            why = "complaint " + std::to_string(id) + " has no cure the player knows";
            return false;
        }
        if (!entry->playable) {
            why = "complaint " + std::to_string(id) + ": " + entry->reason;
            return false;
        }
    }
    return true;
}
