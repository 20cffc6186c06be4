/*
 * Plays the brushing sound behind a gate: rundSound sets the inherited run-animation flag before
 * playing, and a delayed callback clears it through doneRunSound. Calls made in between, or while
 * the brush flies back, are dropped rather than queued.
 */
#include "tools/ToothBrush.h"

#include "clinic/ClinicCodes.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Create.h"
#include "sound/SoundManager.h"

ToothBrush* ToothBrush::create() {
    return engine::create<ToothBrush>();
}

bool ToothBrush::init() {
    return initTool(ToolToothBrush);
}

void ToothBrush::rundSound() {
    if (getIsRunAnimation() || getIsRunBack()) {
        return;
    }
    setIsRunAnimation(true);
    SoundManager::shareSoundManager()->getToothBrushSound()->play_21_toothbrush_effect();
    runAction(engine::Sequence::create({engine::DelayTime::create(kSoundSeconds),
                                        engine::CallFunc::create([this] { doneRunSound(); })}));
}
