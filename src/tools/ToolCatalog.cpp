/*
 * Holds one constant table that ties each tool code to its class, pictures, sound bank, menu place
 * and aiming lift, and answers lookups from it. A code is turned straight into a table index,
 * while a menu place is found by searching the rows. Making a tool goes through the code lookup
 * and then calls the maker stored in the row. The lookups hand out references or pointers into the
 * table itself, so nothing is copied and callers can only read.
 */
#include "tools/ToolCatalog.h"

#include "app/GameLog.h"
#include "clinic/ClinicCodes.h"
#include "engine/platform/Log.h"
#include "sound/SoundManager.h"
#include "tools/Antiseptic.h"
#include "tools/Bandage.h"
#include "tools/EyeDrops.h"
#include "tools/Gauze.h"
#include "tools/IceBag.h"
#include "tools/Insect.h"
#include "tools/Medicine.h"
#include "tools/Plaster.h"
#include "tools/Rash.h"
#include "tools/Toilet.h"
#include "tools/ToothBrush.h"
#include "tools/Tweezer.h"

namespace {

// Gives all makers the one function type the table stores. A pointer to T::create itself would not
// fit, because a function returning T* does not convert to one returning AbstractItem*.
template <class T>
AbstractItem* make() {
    return T::create();
}

SoundManager* sounds() {
    return SoundManager::shareSoundManager();
}

// Share of the tool's height, then points to add: for a tool 80 high, kHalfAndTen gives 40 + 10 =
// 50 and kHalfLessTwenty gives 40 - 20 = 20.
constexpr ToolLift kHalf{0.5f, 0};
constexpr ToolLift kHalfAndTen{0.5f, 10};
constexpr ToolLift kHalfLessTen{0.5f, -10};
constexpr ToolLift kHalfLessTwenty{0.5f, -20};
constexpr ToolLift kThird{1.0f / 3.0f, 0};

// Rows must stay in code order from 1 without gaps, because find() takes row code - 1 without
// comparing the codes. The sound banks are fetched through functions, so the sound manager is not
// touched while this table is being built. Rash and Insect share one bank.
const std::array<ToolInfo, ToolCatalog::kToolCount> kTools = {{
    {ToolMedicine, "Medicine", make<Medicine>, "dia_img_Treat1_1.png", "dia_img_Treat1_2.png",
     []() -> SoundBank* { return sounds()->getMedicineSound(); }, 1, ToolSlot::Left, kHalfAndTen},
    {ToolAntiseptic, "Antiseptic", make<Antiseptic>, "dia_img_Treat2_1.png", "dia_img_Treat2_2.png",
     []() -> SoundBank* { return sounds()->getAntisepticSound(); }, 1, ToolSlot::Middle,
     kHalfAndTen},
    {ToolToilet, "Toilet", make<Toilet>, "dia_img_Treat3_1.png", "dia_img_Treat3_2.png",
     []() -> SoundBank* { return sounds()->getToiletSound(); }, 1, ToolSlot::Right, kHalfAndTen},
    {ToolEyeDrops, "EyeDrops", make<EyeDrops>, "dia_img_Treat4_1.png", "dia_img_Treat4_2.png",
     []() -> SoundBank* { return sounds()->getEyeDropsSound(); }, 2, ToolSlot::Left, kHalf},
    {ToolIceBag, "IceBag", make<IceBag>, "dia_img_Treat5_1.png", "dia_img_Treat5_2.png",
     []() -> SoundBank* { return sounds()->getIceBagSound(); }, 2, ToolSlot::Middle, kHalfAndTen},
    {ToolToothBrush, "ToothBrush", make<ToothBrush>, "dia_img_Treat6_1.png", "dia_img_Treat6_2.png",
     []() -> SoundBank* { return sounds()->getToothBrushSound(); }, 2, ToolSlot::Right, kHalf},
    {ToolRash, "Rash", make<Rash>, "dia_img_Treat7_1.png", "dia_img_Treat7_2.png",
     []() -> SoundBank* { return sounds()->getInsect_Rash_Sound(); }, 3, ToolSlot::Left, kHalf},
    {ToolGauze, "Gauze", make<Gauze>, "dia_img_Treat8_1.png", "dia_img_Treat8_2.png",
     []() -> SoundBank* { return sounds()->getGauzeSound(); }, 3, ToolSlot::Middle, kThird},
    {ToolInsect, "Insect", make<Insect>, "dia_img_Treat9_1.png", "dia_img_Treat9_2.png",
     []() -> SoundBank* { return sounds()->getInsect_Rash_Sound(); }, 3, ToolSlot::Right, kHalf},
    {ToolBandage, "Bandage", make<Bandage>, "dia_img_Treat10_1.png", "dia_img_Treat10_2.png",
     []() -> SoundBank* { return sounds()->getBandageSound(); }, 4, ToolSlot::Left,
     kHalfLessTwenty},
    {ToolPlaster, "Plaster", make<Plaster>, "dia_img_Treat11_1.png", "dia_img_Treat11_2.png",
     []() -> SoundBank* { return sounds()->getPlasterSound(); }, 4, ToolSlot::Middle, kHalfLessTen},
    {ToolTweezer, "Tweezer", make<Tweezer>, "dia_img_Treat12_1.png", "dia_img_Treat12_2.png",
     []() -> SoundBank* { return sounds()->getTweezerSound(); }, 4, ToolSlot::Right, kThird},
}};

}  // namespace

const std::array<ToolInfo, ToolCatalog::kToolCount>& ToolCatalog::all() {
    return kTools;
}

const ToolInfo* ToolCatalog::find(int code) {
    // Codes 1 to 12 map to rows 0 to 11. The check must come before the cast, where code 0 would
    // turn into a huge index.
    if (code < 1 || code > kToolCount) {
        return nullptr;
    }
    return &kTools[static_cast<size_t>(code - 1)];
}

const ToolInfo* ToolCatalog::at(int page, ToolSlot slot) {
    // Each pair of page and slot occurs once in the table, so the first match is the only one:
    // page 2 with Middle gives the ice bag. A page outside 1 to 4 matches nothing.
    for (const ToolInfo& info : kTools) {
        if (info.page == page && info.slot == slot) {
            return &info;
        }
    }
    return nullptr;
}

AbstractItem* ToolCatalog::createTool(int code) {
    const ToolInfo* info = find(code);
    if (info == nullptr) {
        engine::logDebug(kGameLogTag, "tool catalog: no tool with code %d", code);
        return nullptr;
    }
    // The maker's result is passed on as it is, so a known code can still give nullptr and callers
    // have to test for it.
    return info->create();
}
