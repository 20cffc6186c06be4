#include "sound/InterviewSheetSound.h"

#include "engine/core/Create.h"

InterviewSheetSound* InterviewSheetSound::create() {
    return engine::create<InterviewSheetSound>();
}

// Ids in the order of the operations; the preloads run in another order.
InterviewSheetSound::InterviewSheetSound()
    : SoundBank({"5_pencil_maru_free.ogg", "5_pencil_batsu_free.ogg", "6_taionkei.ogg",
                 "4_monshin_slide.ogg"},
                {"5_pencil_maru_free.ogg", "4_monshin_slide.ogg", "5_pencil_batsu_free.ogg",
                 "6_taionkei.ogg"}) {}
