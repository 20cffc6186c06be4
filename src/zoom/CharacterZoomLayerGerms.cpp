// The germs of the mouth view (brushed away) and of the body view (sprayed
// with the antiseptic), and the toilet in the body view.
#include <cstdint>

#include "clinic/ScrollMenuLayer.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "sound/BaikinSound.h"
#include "sound/SoundManager.h"
#include "sound/ToothBrushSound.h"
#include "tools/AbstractItem.h"
#include "tools/Antiseptic.h"
#include "tools/Toilet.h"
#include "zoom/BodyZoom.h"
#include "zoom/CharacterZoomLayer.h"
#include "zoom/ZoomReach.h"

namespace {

constexpr float kBrushLockSeconds = 1.0f;
// The count a germ must have reached for the next stroke to kill it, so it takes at least three
// strokes in all.
constexpr int kBrushesToKill = 2;
constexpr uint8_t kBrushedOpacity = 100;
constexpr const char* kBrushedGerm = "dia_Germs4_2.png";
constexpr float kKillDelay = 0.1f;
constexpr float kMouthKillFrames = 0.5f;
constexpr float kBodyKillFrames = 1.0f;
constexpr float kKillFade = 0.1f;
constexpr float kHealDelay = 1.0f;
// Where the toothbrush's bristles and the antiseptic's nozzle are, from the
// tool's centre shifted by half its size.
constexpr engine::Point kBristles(-10, -20);
// Both shifts are added to half the tool's size in tipOf(), so they need adjusting if a tool's
// picture changes size.
constexpr engine::Point kNozzle(-75, -20);

// Frames of a dying body germ, by group.
struct GermGroupLook {
    int group;
    const char* frames[3];
};
// Searched by group, so the order of the rows has no effect. A new body group needs a row here and
// a case in killedFlagsOf(), or killGerm1() returns without doing anything.
constexpr GermGroupLook kGroupLooks[] = {
    {BodyZoom::kGermsStomach, {"dia_Germs1_1.png", "dia_Germs1_2.png", "dia_Germs1_3.png"}},
    {BodyZoom::kGermsGut, {"dia_Germs2_1.png", "dia_Germs2_2.png", "dia_Germs2_3.png"}},
    {BodyZoom::kGermsLung, {"dia_Germs3_1.png", "dia_Germs3_2.png", "dia_Germs3_3.png"}},
};

bool allOf(const std::array<bool, 3>& flags) {
    return flags[0] && flags[1] && flags[2];
}

engine::Point tipOf(const engine::Sprite* tool, engine::Point at, engine::Point shift) {
    // A tool of 100 by 80 at (300, 400) has its bristles at (340, 420) and its nozzle at (275,
    // 420).
    const engine::Size size = tool->getContentSize();
    return engine::Point(at.x + size.width / 2 + shift.x, at.y + size.height / 2 + shift.y);
}

// The first germ (0-2) whose distance from `tip` is within the germ reach.
int germNear(const std::array<engine::Sprite*, 3>& germs, engine::Point tip,
             engine::Point (*world)(const engine::Node*)) {
    // Takes the first match, not the closest: if two germs are in reach, the lower index wins.
    // Both callers have ruled out null germs before this runs.
    for (int i = 0; i < 3; ++i) {
        if (ZoomReach::germ().contains(tip.distance(world(germs[static_cast<size_t>(i)])))) {
            return i;
        }
    }
    return -1;
}

}  // namespace

// --- Brushing the mouth germs --------------------------------------------------------

bool CharacterZoomLayer::brushTeeth(AbstractItem* tool, bool) {
    if (bodyZoom_->getRandomIll() != BodyZoom::kGermsMouth) {
        return false;
    }
    const std::array<engine::Sprite*, 3> germs = {
        bodyZoom_->getGermMouth1(), bodyZoom_->getGermMouth2(), bodyZoom_->getGermMouth3()};
    if (germs[0] == nullptr || germs[1] == nullptr || germs[2] == nullptr) {
        return false;
    }
    // Refreshed on each call, because brushGerm() takes its sprite from mouthGerm_ and not from
    // the zoom.
    for (size_t i = 0; i < 3; ++i) {
        mouthGerm_[i] = germs[i];
    }
    const int i = germNear(germs, tipOf(tool, toolPoint(tool), kBristles), &worldOf);
    if (i >= 0) {
        brushGerm(i);
    }
    return false;
}

// A germ fades at the first stroke, changes its look at the next one counted
// (a second or more later), and dies at a stroke within a second of that.
void CharacterZoomLayer::brushGerm(int i) {
    // The index counts from 0 here, but killGermMouth1() and setFirstBrushTeeth() count from 1,
    // hence the i + 1 in both calls.
    const auto k = static_cast<size_t>(i);
    if (mouthGermKilled_[k]) {
        return;
    }
    engine::Sprite* germ = mouthGerm_[k].get();
    // Has to come before the lock test: the lock is still on while the count is 2, so the killing
    // stroke would otherwise be ignored.
    if (brushCount_[k] == kBrushesToKill) {
        killGermMouth1(germ, i + 1);
        return;
    }
    // Brushing reports many strokes in a row; the lock makes those within one second count as one.
    if (brushLock_[k]) {
        return;
    }
    brushLock_[k] = true;
    // Skipped at the first stroke, when the count is still 0, so that one only fades the germ.
    if (brushCount_[k] != 0) {
        germ->initWithFile(kBrushedGerm);
    }
    germ->setOpacity(kBrushedOpacity);
    ++brushCount_[k];
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kBrushLockSeconds),
         engine::CallFunc::create([this, i] { setFirstBrushTeeth(i + 1); })}));
    SoundManager::shareSoundManager()->getToothBrushSound()->play_21_toothbrush_effect();
}

void CharacterZoomLayer::setFirstBrushTeeth(int i) {
    const auto k = static_cast<size_t>(i - 1);
    // Goes back to 1, not 0. If the killing stroke came too late, the count falls from 2 to 1 and
    // the next stroke raises it to 2 again, opening another one-second chance.
    brushCount_[k] = 1;
    brushLock_[k] = false;
}

void CharacterZoomLayer::killGermMouth1(engine::Sprite* germ, int i) {
    const auto k = static_cast<size_t>(i - 1);
    SoundManager::shareSoundManager()->getToothBrushSound()->play_21_toothbrush_effect();
    // Marked dead at once, before the animation has played, so strokes during it are ignored and
    // the last germ is recognised straight away.
    mouthGermKilled_[k] = true;
    brushCount_[k] = 0;
    brushLock_[k] = false;
    // The cry comes after 0.1 + 0.5 = 0.6 seconds, and that callback also checks whether the whole
    // group is dead.
    germ->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kKillDelay),
         engine::FrameAnimation::create({"dia_Germs4_2.png", "dia_Germs4_3.png"}, kMouthKillFrames),
         engine::CallFunc::create([this] { randomSoundGerm(); }),
         engine::FadeOut::create(kKillFade)}));
    if (allOf(mouthGermKilled_)) {
        disableButtons();
        // Only hands the cure over. The matching finishCure() call comes from randomSoundGerm(),
        // one second after a cry that finds all three germs dead.
        holdCure(Cure::Mouth, [this] { showMouthHealLayer(); });
    }
}

// --- The antiseptic on the body germs ------------------------------------------------

bool CharacterZoomLayer::sprayGerms(AbstractItem* tool, bool) {
    if (isWc_ && bodyZoom_->getDiseaseBenpi() != BodyZoom::kNone) {
        return false;  // the toilet comes first
    }
    // Gut before stomach before lungs.
    struct Group {
        int flag;
        std::array<engine::Sprite*, 3> germs;
    };
    BodyZoom* z = bodyZoom_.get();
    // This table and `expected` are parallel arrays, so their rows must stay in the same order. A
    // group is active when its flag equals its own id, and the first active one is the only one
    // that can be sprayed.
    const Group groups[] = {
        {z->getGermGutFlag(), {z->getGermGut1(), z->getGermGut2(), z->getGermGut3()}},
        {z->getGermStomatchFlag(),
         {z->getGermStomatch1(), z->getGermStomatch2(), z->getGermStomatch3()}},
        {z->getGermLungFlag(), {z->getGermLung1(), z->getGermLung2(), z->getGermLung3()}},
    };
    const int expected[] = {BodyZoom::kGermsGut, BodyZoom::kGermsStomach, BodyZoom::kGermsLung};
    const Group* active = nullptr;
    for (size_t g = 0; g < 3 && active == nullptr; ++g) {
        if (groups[g].flag == expected[g]) {
            active = &groups[g];
        }
    }
    if (active == nullptr) {
        return false;
    }
    if (menu_ != nullptr) {
        // Set as soon as a group is active, even if this spray misses; it is cleared when a group
        // has been healed.
        menu_->setIsVirus(true);
    }
    // One missing sprite stops the spray for the whole group, because germNear() looks at the
    // position of each germ it tests.
    for (engine::Sprite* germ : active->germs) {
        if (germ == nullptr) {
            return false;
        }
    }
    const int i = germNear(active->germs, tipOf(tool, toolPoint(tool), kNozzle), &worldOf);
    Trio* killed = killedFlagsOf(active->flag);
    // A dying germ is already marked as killed, so spraying it again does not restart its
    // animation.
    if (i < 0 || killed == nullptr || (*killed)[static_cast<size_t>(i)]) {
        return false;
    }
    if (menu_ != nullptr) {
        menu_->setIsMatchGerm(true);
    }
    // Both flags are cleared before runAnimation(), so the antiseptic's own animation starts after
    // them.
    tool->setIsRunAnimation(false);
    tool->setIsRunBack(false);
    if (auto* antiseptic = dynamic_cast<Antiseptic*>(tool)) {
        antiseptic->runAnimation();
    }
    killGerm1(active->germs[static_cast<size_t>(i)], active->flag, tool, i + 1);
    return false;
}

// Returns a pointer so that callers can change the flags themselves. The mouth group gives null,
// because brushing keeps its flags separately.
CharacterZoomLayer::Trio* CharacterZoomLayer::killedFlagsOf(int group) {
    switch (group) {
        case BodyZoom::kGermsStomach:
            return &stomachGermKilled_;
        case BodyZoom::kGermsGut:
            return &gutGermKilled_;
        case BodyZoom::kGermsLung:
            return &lungGermKilled_;
        default:
            return nullptr;
    }
}

bool CharacterZoomLayer::isGermKilled(int group, int germ) const {
    // Germs are numbered from 1 to 3 here; any other number counts as not killed and never reaches
    // the array.
    if (germ < 1 || germ > 3) {
        return false;
    }
    const auto k = static_cast<size_t>(germ - 1);
    if (group == BodyZoom::kGermsMouth) {
        return mouthGermKilled_[k];
    }
    switch (group) {
        case BodyZoom::kGermsStomach:
            return stomachGermKilled_[k];
        case BodyZoom::kGermsGut:
            return gutGermKilled_[k];
        case BodyZoom::kGermsLung:
            return lungGermKilled_[k];
        default:
            return false;
    }
}

void CharacterZoomLayer::killGerm1(engine::Sprite* germ, int group, AbstractItem*, int i) {
    const GermGroupLook* look = nullptr;
    for (const auto& candidate : kGroupLooks) {
        look = candidate.group == group ? &candidate : look;
    }
    Trio* killed = killedFlagsOf(group);
    // Checked before anything is started, so an unknown group or number leaves both the sprite and
    // the flags as they were.
    if (look == nullptr || killed == nullptr || i < 1 || i > 3) {
        return;
    }
    // The cry comes after 0.1 + 1 = 1.1 seconds, so a body cure is finished about 2.1 seconds
    // after the last germ is hit.
    germ->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kKillDelay),
         engine::FrameAnimation::create({look->frames[0], look->frames[1], look->frames[2]},
                                        kBodyKillFrames),
         engine::CallFunc::create([this] { randomSoundGerm(); }),
         engine::FadeOut::create(kKillFade)}));
    (*killed)[static_cast<size_t>(i - 1)] = true;
    // The flag was set just above, so the third kill finds the group complete here, ahead of its
    // own cry.
    if (allOf(*killed)) {
        disableButtons();
        holdCure(Cure::Body, [this] { showBodyHealLayer(); });
    }
}

// Does more than play a sound: it also finishes the cure. It runs for each dying germ and goes on
// only when a whole group is dead.
void CharacterZoomLayer::randomSoundGerm() {
    BaikinSound* bank = SoundManager::shareSoundManager()->getBaikinSound();
    using Play = void (BaikinSound::*)();
    static constexpr Play kCries[] = {
        &BaikinSound::play_baikin_1_effect, &BaikinSound::play_baikin_2_effect,
        &BaikinSound::play_baikin_3_effect, &BaikinSound::play_baikin_4_effect,
        &BaikinSound::play_baikin_5_effect, &BaikinSound::play_baikin_6_effect,
        &BaikinSound::play_baikin_7_effect, &BaikinSound::play_baikin_8_effect,
        &BaikinSound::play_baikin_9_effect, &BaikinSound::play_baikin_10_effect};
    (bank->*kCries[engine::Random::lrand48() % 10])();
    Cure group = Cure::Mouth;
    if (allOf(mouthGermKilled_)) {
        group = Cure::Mouth;
    } else if (allOf(stomachGermKilled_) || allOf(gutGermKilled_) || allOf(lungGermKilled_)) {
        group = Cure::Body;
    } else {
        return;
    }
    // Two quick kills can both get here: if the second-last germ cries after the last one was hit,
    // it finds the group complete too, and finishCure() is called twice.
    runAction(
        engine::Sequence::create({engine::DelayTime::create(kHealDelay),
                                  engine::CallFunc::create([this, group] { finishCure(group); })}));
}

void CharacterZoomLayer::showMouthHealLayer() {
    // The flags are cleared further down, so a repeated call stops here and does not heal a second
    // time.
    if (!allOf(mouthGermKilled_) || !bodyZoom_) {
        return;
    }
    bodyZoom_->treatMouth(BodyZoom::kGermsMouth);
    healSuccess();
    // Also needed for the next round: with the flags left on, brushGerm() would ignore new germs.
    mouthGermKilled_ = {};
    if (menu_ != nullptr) {
        menu_->setIsVirus(false);
    }
    menuBackToDefault();
}

void CharacterZoomLayer::showBodyHealLayer() {
    if (!bodyZoom_) {
        return;
    }
    struct Done {
        Trio* killed;
        int flag;
    };
    // The group ids are read from the zoom before treatBody() is called, so the treatment cannot
    // change them under the loop.
    const Done order[] = {{&stomachGermKilled_, bodyZoom_->getGermStomatchFlag()},
                          {&gutGermKilled_, bodyZoom_->getGermGutFlag()},
                          {&lungGermKilled_, bodyZoom_->getGermLungFlag()}};
    for (const Done& done : order) {
        // Heals the first complete group and returns, so one call never heals two. The others keep
        // their flags for a later call.
        if (!allOf(*done.killed)) {
            continue;
        }
        bodyZoom_->treatBody(done.flag, BodyZoom::kNone);
        healSuccess();
        *done.killed = {};
        if (menu_ != nullptr) {
            menu_->setIsVirus(false);
        }
        menuBackToDefault();
        return;
    }
}

// --- The toilet ------------------------------------------------------------------------

bool CharacterZoomLayer::useToilet(AbstractItem* tool, bool) {
    engine::Sprite* area = bodyZoom_->getToiletTemSprite();
    if (dynamic_cast<Toilet*>(tool) == nullptr || area == nullptr) {
        return false;
    }
    // Landing on the area is not enough; the distance from the toilet's default position must fit
    // the reach as well.
    const float carried = tool->getPosition().distance(tool->getDefaultPosition());
    // The area's box is in the zoom's coordinates, so the tool's window point is converted before
    // the test.
    if (area->boundingBox().containsPoint(inZoom(toolPoint(tool))) &&
        ZoomReach::toiletCarried().contains(carried)) {
        setScale();
    }
    return false;
}
