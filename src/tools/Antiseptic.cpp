/*
 * Plays the spray frames and their sound, one run at a time. runAnimation raises the running flag
 * and ends its sequence with doneAnimation, which lowers it; RoomTreatment::rub reads the same
 * flag and leaves the tool alone meanwhile.
 */
#include "tools/Antiseptic.h"

#include "clinic/ClinicCodes.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Create.h"
#include "sound/SoundManager.h"

Antiseptic* Antiseptic::create() {
    return engine::create<Antiseptic>();
}

bool Antiseptic::init() {
    return initTool(ToolAntiseptic);
}

void Antiseptic::runAnimation() {
    if (getIsRunAnimation() || getIsRunBack()) {
        return;
    }
    setIsRunAnimation(true);
    SoundManager::shareSoundManager()->getAntisepticSound()->play_17_syoudoku_free_effect();
    // The rest before doneAnimation keeps the flag up for 0.3 s after the frames, which spaces out
    // the sprays.
    runAction(engine::Sequence::create(
        {engine::FrameAnimation::create({"dia_img_Treat2_2.png", "dia_img_Treat2_3_1.png",
                                         "dia_img_Treat2_3_2.png", "dia_img_Treat2_2.png"},
                                        kSpraySeconds),
         engine::DelayTime::create(kRestSeconds),
         engine::CallFunc::create([this] { doneAnimation(); })}));
}
