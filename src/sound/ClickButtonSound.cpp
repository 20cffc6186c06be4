/*
 * Fills a six-slot bank; the header's calls rely on this file order, not on the numbers in the
 * names.
 */
#include "sound/ClickButtonSound.h"

#include "engine/core/Create.h"

ClickButtonSound* ClickButtonSound::create() {
    return engine::create<ClickButtonSound>();
}

ClickButtonSound::ClickButtonSound()
    : SoundBank({"27_button_01_free.ogg", "9_rentgen_switch.ogg", "8_cyoushinki_select.ogg",
                 "28_button_02_free.ogg", "10_item_select.ogg", "7_page_free.ogg"}) {}
