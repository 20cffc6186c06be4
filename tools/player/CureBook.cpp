/*
 * Holds the table that gives each complaint its tool, view, aim and motion, and answers from it
 * whether a complaint or a whole sick pattern can be played. find is the lookup behind canCure and
 * canPlayPattern. Patterns come from the game's own pattern file, which is read again at each call
 * that needs it, while the cure table is fixed at build time. A pattern can be played only if each
 * of its complaints has a playable row.
 */
#include "CureBook.h"

#include <algorithm>
#include <cstdlib>

#include "clinic/ClinicCodes.h"
#include "data/ConditionDataManager.h"
#include "data/DiseaseId.h"
#include "data/SickPattern.h"

namespace {

using View = CureBook::View;
using Aim = CureBook::Aim;
using Motion = CureBook::Motion;

// clang-format off
const std::vector<CureBook::Entry> kEntries = {
    {DiseaseId::kCold,              ToolMedicine,   View::Room,     Aim::UnderMouth,  Motion::Hold, true, ""},
    {DiseaseId::kGutGerms,          ToolAntiseptic, View::Body,     Aim::BodyGerms,   Motion::Hold, true, ""},
    {DiseaseId::kStomachGerms,      ToolAntiseptic, View::Body,     Aim::BodyGerms,   Motion::Hold, true, ""},
    {DiseaseId::kConstipation,      ToolToilet,     View::Body,     Aim::ToiletSeat,  Motion::Hold, true, ""},
    {DiseaseId::kRedEyes,           ToolEyeDrops,   View::Eyes,     Aim::EyeDrops,    Motion::Hold, true, ""},
    {DiseaseId::kStye,              ToolEyeDrops,   View::Eyes,     Aim::EyeDrops,    Motion::Hold, true, ""},
    {DiseaseId::kFeverishCold,      ToolIceBag,     View::Room,     Aim::Forehead,    Motion::Hold, true, ""},
    {DiseaseId::kMouthGerms,        ToolToothBrush, View::Mouth,    Aim::MouthGerms,  Motion::Hold, true, ""},
    {DiseaseId::kLungGerms,         ToolAntiseptic, View::Body,     Aim::BodyGerms,   Motion::Hold, true, ""},
    {DiseaseId::kCutLeftArmLower,   ToolBandage,    View::LeftArm,  Aim::ArmBandage,  Motion::Hold, true, ""},
    {DiseaseId::kCutLeftArmUpper,   ToolBandage,    View::LeftArm,  Aim::ArmBandage,  Motion::Hold, true, ""},
    {DiseaseId::kCutRightArmLower,  ToolBandage,    View::RightArm, Aim::ArmBandage,  Motion::Hold, true, ""},
    {DiseaseId::kCutRightArmUpper,  ToolBandage,    View::RightArm, Aim::ArmBandage,  Motion::Hold, true, ""},
    {DiseaseId::kBrokenLeftArm,     ToolPlaster,    View::LeftArm,  Aim::ArmCast,     Motion::Hold, true, ""},
    {DiseaseId::kBrokenRightArm,    ToolPlaster,    View::RightArm, Aim::ArmCast,     Motion::Hold, true, ""},
    {DiseaseId::kRash,              ToolRash,       View::Room,     Aim::RashSpots,   Motion::Dab,  true, ""},
    {DiseaseId::kBump,              ToolIceBag,     View::Room,     Aim::Forehead,    Motion::Hold, true, ""},
    {DiseaseId::kNosebleed,         ToolGauze,      View::Room,     Aim::UnderMouth,  Motion::Rub,  true, ""},
    {DiseaseId::kSprainedRightArm,  ToolIceBag,     View::RightArm, Aim::ArmIce,      Motion::Hold, true, ""},
    {DiseaseId::kSprainedLeftArm,   ToolIceBag,     View::LeftArm,  Aim::ArmIce,      Motion::Hold, true, ""},
    {DiseaseId::kBurnLeftArmLower,  ToolIceBag,     View::LeftArm,  Aim::ArmIce,      Motion::Hold, true, ""},
    {DiseaseId::kBurnLeftArmUpper,  ToolIceBag,     View::LeftArm,  Aim::ArmIce,      Motion::Hold, true, ""},
    {DiseaseId::kBurnRightArmLower, ToolIceBag,     View::RightArm, Aim::ArmIce,      Motion::Hold, true, ""},
    {DiseaseId::kBurnRightArmUpper, ToolIceBag,     View::RightArm, Aim::ArmIce,      Motion::Hold, true, ""},
    {DiseaseId::kSplinterLeftArm,   ToolTweezer,    View::LeftArm,  Aim::ArmSplinter, Motion::Hold, true, ""},
    {DiseaseId::kSplinterRightArm,  ToolTweezer,    View::RightArm, Aim::ArmSplinter, Motion::Hold, true, ""},
    {DiseaseId::kBiteLeftArmLower,  ToolInsect,     View::LeftArm,  Aim::ArmBite,     Motion::Hold, true, ""},
    {DiseaseId::kBiteLeftArmUpper,  ToolInsect,     View::LeftArm,  Aim::ArmBite,     Motion::Hold, true, ""},
    {DiseaseId::kBiteRightArmLower, ToolInsect,     View::RightArm, Aim::ArmBite,     Motion::Hold, true, ""},
    {DiseaseId::kBiteRightArmUpper, ToolInsect,     View::RightArm, Aim::ArmBite,     Motion::Hold, true, ""},
};
// clang-format on

}  // namespace

// The table is constant and lives until the program ends, so references to it and pointers from
// find stay valid. It is filled during static initialisation, so other static objects should not
// read it while they are being built.
const std::vector<CureBook::Entry>& CureBook::entries() {
    return kEntries;
}

// Returns a pointer into the table, which the caller must not delete, or null for an unknown
// complaint. If two rows shared a complaint, the first would win.
const CureBook::Entry* CureBook::find(int complaint) {
    auto it = std::find_if(kEntries.begin(), kEntries.end(),
                           [complaint](const Entry& e) { return e.complaint == complaint; });
    return it != kEntries.end() ? &*it : nullptr;
}

bool CureBook::canCure(int complaint) {
    const Entry* entry = find(complaint);
    return entry != nullptr && entry->playable;
}

// Gives the complaint numbers of one pattern in the order the file lists them, or an empty list
// when there is no such pattern.
std::vector<int> CureBook::complaintsOf(int pattern) {
    const auto patterns = SickPattern::readAll(ConditionDataManager::kPatternFile);
    std::vector<int> ids;
    // The range tests must come before the indexing, and the slot itself may be empty. The cast
    // keeps the comparison signed; otherwise a negative pattern would turn into a huge unsigned
    // number.
    if (pattern < 0 || pattern >= static_cast<int>(patterns.size()) || !patterns[pattern]) {
        return ids;
    }
    for (const std::string& id : patterns[pattern]->diseaseIds) {
        // The file holds the ids as text. atoi turns text that does not start with a number into 0
        // and reports no error.
        ids.push_back(std::atoi(id.c_str()));
    }
    return ids;
}

// Counts the slots of the table, empty ones included, so an index below this count can still have
// no complaints. A loop over all patterns should ask canPlayPattern about each one. As each call
// reads the file, keep the count rather than calling this in the loop's condition.
int CureBook::patternCount() {
    return static_cast<int>(SickPattern::readAll(ConditionDataManager::kPatternFile).size());
}

// why is written only when the answer is false, and it names just the first complaint that stands
// in the way.
bool CureBook::canPlayPattern(int pattern, std::string& why) {
    const std::vector<int> ids = complaintsOf(pattern);
    // An index out of range, an empty slot and a pattern without complaints all end up here with
    // the same message. Without this test the loop below would have nothing to refuse and the
    // pattern would pass.
    if (ids.empty()) {
        why = "pattern " + std::to_string(pattern) + " is not in the pattern table";
        return false;
    }
    for (int id : ids) {
        const Entry* entry = find(id);
        // An unknown complaint has no row, so this must come before the playable test, which reads
        // the row.
        if (entry == nullptr) {
            why = "complaint " + std::to_string(id) + " has no cure the player knows";
            return false;
        }
        // A complaint can keep its row and still be ruled out; the row's reason then completes the
        // message.
        if (!entry->playable) {
            why = "complaint " + std::to_string(id) + ": " + entry->reason;
            return false;
        }
    }
    return true;
}
