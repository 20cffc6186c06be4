#include "ExpectedSounds.h"

namespace {

void effects(std::vector<ExpectedSound>& out, std::initializer_list<const char*> names,
             SoundRole role = SoundRole::Tool) {
    for (const char* n : names)
        out.push_back({n, "audio/se", SoundUse::Effect, 0.05, 5.0, role});
}

}  // namespace

std::vector<ExpectedSound> expectedSounds() {
    std::vector<ExpectedSound> out;
    // Buttons and pages.
    effects(out,
            {"27_button_01_free.ogg", "9_rentgen_switch.ogg", "8_cyoushinki_select.ogg",
             "28_button_02_free.ogg", "10_item_select.ogg", "7_page_free.ogg"},
            SoundRole::Button);
    // Tools, the medical note, the room, the title screen.
    effects(out,
            {"17_syoudoku_free.ogg", "24_bansoukou.ogg", "14_curtain_free.ogg", "19_eyedrop.ogg",
             "23_gauze_free.ogg", "20_ice.ogg", "22_nurigusuri_free.ogg", "5_pencil_maru_free.ogg",
             "5_pencil_batsu_free.ogg", "6_taionkei.ogg", "4_monshin_slide.ogg",
             "16_nomigusuri.ogg", "18_toilet.ogg", "21_toothbrush_free.ogg", "26_pinsetto.ogg",
             "1_owl.ogg", "2_chicken.ogg", "roulette_s.ogg"});
    for (int i = 1; i <= 11; ++i)
        effects(out, {("baikin_" + std::to_string(i) + ".ogg").c_str()});
    effects(out,
            {"cure1.ogg", "cure2.ogg", "cure3.ogg", "cure4.ogg", "cure5.ogg", "cure6_2.ogg",
             "30_heal_01.ogg"},
            SoundRole::Cure);
    effects(out, {"cure6_1.ogg"}, SoundRole::Fanfare);
    // The plaster sound runs through the whole wrap animation (3.1 s) until
    // the game stops it.
    out.push_back({"25_houtai.ogg", "audio/se", SoundUse::Effect, 3.1, 6.0});
    // The stethoscope repeats its sound every 8 s (head) and 10 s (lungs,
    // heart): each file fills its period without running into the next.
    out.push_back({"11_cyoushinki_head.ogg", "audio/se", SoundUse::Effect, 7.5, 8.05});
    out.push_back({"12_cyoushinki_lung.ogg", "audio/se", SoundUse::Effect, 9.5, 10.05});
    out.push_back({"13_cyoushinki_heart.ogg", "audio/se", SoundUse::Effect, 9.5, 10.05});

    // Music: the jingle (about 5 s), the title intro that the loop follows
    // after 2.8 s, and the loops.
    out.push_back({"lumowee.ogg", "audio/bgm", SoundUse::MusicOnce, 4.5, 5.5, SoundRole::Music});
    out.push_back({"hsp1.ogg", "audio/bgm", SoundUse::MusicOnce, 2.8, 3.2, SoundRole::Music});
    for (const char* loop : {"hsp.ogg", "hsp2.ogg", "hsp3.ogg"}) {
        out.push_back({loop, "audio/bgm", SoundUse::MusicLoop, 8.0, 90.0, SoundRole::Music});
    }
    // The waiting room and the clinic play for as long as a visit lasts: long
    // enough, with a second section, not to tire a parent.
    for (const char* loop : {"hsproom.ogg", "gaya_doctor.ogg"}) {
        out.push_back({loop, "audio/bgm", SoundUse::MusicLoop, 90.0, 130.0, SoundRole::Music});
    }

    // Voices: line k of the patient at selection-screen position p, and the
    // two complaints said with a cold.
    for (int p = 1; p <= 7; ++p) {
        for (int k = 1; k <= 7; ++k) {
            out.push_back(
                {voiceFileName(p, k), "audio", SoundUse::Voice, 0.2, 3.0, SoundRole::Voice});
        }
        for (int k = 3; k <= 4; ++k) {
            out.push_back(
                {coldVoiceFileName(p, k), "audio", SoundUse::Voice, 0.2, 3.5, SoundRole::Voice});
        }
    }
    return out;
}

std::string voiceFileName(int position, int line) {
    std::string name = "chara" + std::to_string(position) + "_" + std::to_string(line);
    if ((position == 1 && line == 4) || (position == 4 && line == 5))
        name += "_1";
    return name + ".ogg";
}

std::string coldVoiceFileName(int position, int line) {
    return "chara" + std::to_string(position) + "_" + std::to_string(line) + "_cold.ogg";
}
