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

// clang-format off
const std::vector<CureBook::Entry> kEntries = {
    {1,  ToolMedicine,   View::Room,     Aim::UnderMouth,  Motion::Hold, true, ""},
    {2,  ToolAntiseptic, View::Body,     Aim::BodyGerms,   Motion::Hold, true, ""},
    {3,  ToolAntiseptic, View::Body,     Aim::BodyGerms,   Motion::Hold, true, ""},
    {4,  ToolToilet,     View::Body,     Aim::ToiletSeat,  Motion::Hold, true, ""},
    {5,  ToolEyeDrops,   View::Eyes,     Aim::EyeDrops,    Motion::Hold, true, ""},
    {6,  ToolEyeDrops,   View::Eyes,     Aim::EyeDrops,    Motion::Hold, true, ""},
    {7,  ToolIceBag,     View::Room,     Aim::Forehead,    Motion::Hold, true, ""},
    {8,  ToolToothBrush, View::Mouth,    Aim::MouthGerms,  Motion::Hold, true, ""},
    {9,  ToolAntiseptic, View::Body,     Aim::BodyGerms,   Motion::Hold, true, ""},
    {10, ToolBandage,    View::LeftArm,  Aim::ArmBandage,  Motion::Hold, true, ""},
    {11, ToolBandage,    View::LeftArm,  Aim::ArmBandage,  Motion::Hold, true, ""},
    {12, ToolBandage,    View::RightArm, Aim::ArmBandage,  Motion::Hold, true, ""},
    {13, ToolBandage,    View::RightArm, Aim::ArmBandage,  Motion::Hold, true, ""},
    {14, ToolPlaster,    View::LeftArm,  Aim::ArmCast,     Motion::Hold, true, ""},
    {15, ToolPlaster,    View::RightArm, Aim::ArmCast,     Motion::Hold, true, ""},
    {16, ToolRash,       View::Room,     Aim::RashSpots,   Motion::Dab,  true, ""},
    {17, ToolIceBag,     View::Room,     Aim::Forehead,    Motion::Hold, true, ""},
    {18, ToolGauze,      View::Room,     Aim::UnderMouth,  Motion::Rub,  true, ""},
    {19, ToolIceBag,     View::RightArm, Aim::ArmIce,      Motion::Hold, true, ""},
    {20, ToolIceBag,     View::LeftArm,  Aim::ArmIce,      Motion::Hold, true, ""},
    {21, ToolIceBag,     View::LeftArm,  Aim::ArmIce,      Motion::Hold, true, ""},
    {22, ToolIceBag,     View::LeftArm,  Aim::ArmIce,      Motion::Hold, true, ""},
    {23, ToolIceBag,     View::RightArm, Aim::ArmIce,      Motion::Hold, true, ""},
    {24, ToolIceBag,     View::RightArm, Aim::ArmIce,      Motion::Hold, true, ""},
    {25, ToolTweezer,    View::LeftArm,  Aim::ArmSplinter, Motion::Hold, true, ""},
    {26, ToolTweezer,    View::RightArm, Aim::ArmSplinter, Motion::Hold, true, ""},
    {27, ToolInsect,     View::LeftArm,  Aim::ArmBite,     Motion::Hold, true, ""},
    {28, ToolInsect,     View::LeftArm,  Aim::ArmBite,     Motion::Hold, true, ""},
    {29, ToolInsect,     View::RightArm, Aim::ArmBite,     Motion::Hold, true, ""},
    {30, ToolInsect,     View::RightArm, Aim::ArmBite,     Motion::Hold, true, ""},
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
