/*
 * Plays the falling drop and its sound, one run at a time, with the running flag raised at the
 * start and lowered by the sequence's last step.
 */
#include "tools/EyeDrops.h"

#include "app/GameLog.h"
#include "clinic/ClinicCodes.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"
#include "sound/SoundManager.h"

EyeDrops* EyeDrops::create() {
    return engine::create<EyeDrops>();
}

bool EyeDrops::init() {
    if (!initTool(ToolEyeDrops)) {
        return false;
    }
    setIsRunAnimation(false);
    return true;
}

void EyeDrops::runAnimation() {
    // Both flags are needed: a drop still playing when the fly-back starts lowers isRunAnimation
    // in mid-flight, while isRunBack stays up until doneRunBack.
    if (getIsRunAnimation() || getIsRunBack()) {
        return;
    }
    setIsRunAnimation(true);
    engine::logDebug(kGameLogTag, "Run Animated");
    SoundManager::shareSoundManager()->getEyeDropsSound()->play_19_eyedrop_effect();
    runAction(engine::Sequence::create(
        {engine::FrameAnimation::create(
             {"dia_img_Treat4_3_1.png", "dia_img_Treat4_3_2.png", "dia_img_Treat4_3_3.png",
              "dia_img_Treat4_3_4.png", "dia_img_Treat4_1.png"},
             kDropSeconds),
         engine::DelayTime::create(kRestSeconds),
         engine::CallFunc::create([this] { doneAnimate(); })}));
}

// Until this runs, runAnimation and RoomTreatment::drop both refuse another drop. If the sequence
// is cut short, a finished fly-back also lowers the flag.
void EyeDrops::doneAnimate() {
    setIsRunAnimation(false);
    engine::logDebug(kGameLogTag, "Finish Animated");
}
