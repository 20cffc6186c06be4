/*
 * Sets up the insect spray and plays its frames and sound without raising the running flag.
 */
#include "tools/Insect.h"

#include "clinic/ClinicCodes.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/core/Create.h"
#include "sound/SoundManager.h"

Insect* Insect::create() {
    return engine::create<Insect>();
}

bool Insect::init() {
    return initTool(ToolInsect);
}

void Insect::healInsectBite() {
    if (getIsRunBack()) {
        return;
    }
    SoundManager::shareSoundManager()->getInsect_Rash_Sound()->play_22_nurigusuri_free_effect();
    // No closing callback is needed, as there is no running flag to lower afterwards.
    runAction(engine::FrameAnimation::create(
        {"dia_img_Treat9_3_1.png", "dia_img_Treat9_3_2.png", "dia_img_Treat9_2.png"},
        kSpraySeconds));
}
