/*
 * Fills an eleven-slot bank; list order decides the slot, so baikin_1.ogg gets 0 and baikin_11.ogg
 * gets 10.
 */
#include "sound/BaikinSound.h"

#include "engine/core/Create.h"

BaikinSound* BaikinSound::create() {
    return engine::create<BaikinSound>();
}

BaikinSound::BaikinSound()
    : SoundBank({"baikin_1.ogg", "baikin_2.ogg", "baikin_3.ogg", "baikin_4.ogg", "baikin_5.ogg",
                 "baikin_6.ogg", "baikin_7.ogg", "baikin_8.ogg", "baikin_9.ogg", "baikin_10.ogg",
                 "baikin_11.ogg"}) {}
