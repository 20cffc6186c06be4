// Every bank's files and its effect-id slots.
#include <functional>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/core/RefPtr.h"
#include "sound/SoundManager.h"

namespace {

using BankPtr = engine::RefPtr<SoundBank>;
using Op = std::function<void(SoundBank*)>;

// One file of one bank with its four operations (pause, resume and stop are
// empty for a file that is only ever started).
struct FileRow {
    // Names the bank in failure traces; nothing is looked up by it.
    const char* bank;
    // The name expected in the audio log, which need not match the stem of the bank's methods:
    // cure_1 plays "cure1.ogg".
    const char* file;
    // Makes a new bank at each call, so a test starts with one that has not played anything yet.
    std::function<BankPtr()> make;
    // These take the base type so that rows of different banks fit one table. An empty function
    // tests as false, and the tests check `stop` before calling any of the last three, since
    // calling an empty std::function throws.
    Op play, pause, resume, stop;
};

// Pastes the method name together: verb play and stem 17_syoudoku_free give
// play_17_syoudoku_free_effect. A stem may start with a digit because the verb and underscore come
// before it. The static_cast is unchecked, so the bank passed in must have been made by the same
// row's `make`.
#define SW_OP(Bank, verb, stem) \
    [](SoundBank* b) { static_cast<Bank*>(b)->verb##_##stem##_effect(); }
// Fills a whole FileRow from one bank type, which keeps `make` and the casts in the four
// operations in agreement. The bank must have play, pause, resume and stop methods for the stem,
// otherwise the row does not compile.
#define ROW(Bank, stem, file)                                                         \
    FileRow {                                                                         \
#Bank, file, [] { return BankPtr(Bank::create()); }, SW_OP(Bank, play, stem), \
                                                          SW_OP(Bank, pause, stem),   \
                                                          SW_OP(Bank, resume, stem),  \
                                                          SW_OP(Bank, stop, stem)     \
    }

// A new bank method with its own file needs a row here to be covered by the two tests that walk
// this table. The slide sound of the interview sheet is written out by hand because ROW would
// refer to pause, resume and stop methods for it.
std::vector<FileRow> fileRows() {
    return {
        ROW(AntisepticSound, 17_syoudoku_free, "17_syoudoku_free.ogg"),
        ROW(BaikinSound, baikin_1, "baikin_1.ogg"),
        ROW(BaikinSound, baikin_2, "baikin_2.ogg"),
        ROW(BaikinSound, baikin_3, "baikin_3.ogg"),
        ROW(BaikinSound, baikin_4, "baikin_4.ogg"),
        ROW(BaikinSound, baikin_5, "baikin_5.ogg"),
        ROW(BaikinSound, baikin_6, "baikin_6.ogg"),
        ROW(BaikinSound, baikin_7, "baikin_7.ogg"),
        ROW(BaikinSound, baikin_8, "baikin_8.ogg"),
        ROW(BaikinSound, baikin_9, "baikin_9.ogg"),
        ROW(BaikinSound, baikin_10, "baikin_10.ogg"),
        ROW(BaikinSound, baikin_11, "baikin_11.ogg"),
        ROW(BandageSound, 24_bansoukou, "24_bansoukou.ogg"),
        ROW(ClickButtonSound, 27_button_01, "27_button_01_free.ogg"),
        ROW(ClickButtonSound, 9_rentgen_switch, "9_rentgen_switch.ogg"),
        ROW(ClickButtonSound, 8_cyoushinki_select, "8_cyoushinki_select.ogg"),
        ROW(ClickButtonSound, 28_button_02, "28_button_02_free.ogg"),
        ROW(ClickButtonSound, 10_item_select, "10_item_select.ogg"),
        ROW(ClickButtonSound, 7_page, "7_page_free.ogg"),
        ROW(CureSound, cure_1, "cure1.ogg"),
        ROW(CureSound, cure_2, "cure2.ogg"),
        ROW(CureSound, cure_3, "cure3.ogg"),
        ROW(CureSound, cure_4, "cure4.ogg"),
        ROW(CureSound, cure_5, "cure5.ogg"),
        ROW(CureSound, cure_6_1, "cure6_1.ogg"),
        ROW(CureSound, cure_6_2, "cure6_2.ogg"),
        ROW(CurtainSound, 14_curtain_free, "14_curtain_free.ogg"),
        ROW(EyeDropsSound, 19_eyedrop, "19_eyedrop.ogg"),
        ROW(GauzeSound, 23_gauze_free, "23_gauze_free.ogg"),
        ROW(HealSound, 30_heal_01, "30_heal_01.ogg"),
        ROW(IceBagSound, 20_ice, "20_ice.ogg"),
        ROW(Insect_Rash_Sound, 22_nurigusuri_free, "22_nurigusuri_free.ogg"),
        ROW(InterviewSheetSound, 5_pencil_maru, "5_pencil_maru_free.ogg"),
        ROW(InterviewSheetSound, 5_pencil_batsu, "5_pencil_batsu_free.ogg"),
        ROW(InterviewSheetSound, 6_taionkei, "6_taionkei.ogg"),
        FileRow{"InterviewSheetSound",
                "4_monshin_slide.ogg",
                [] { return BankPtr(InterviewSheetSound::create()); },
                SW_OP(InterviewSheetSound, play, 4_monshin_slide),
                {},
                {},
                {}},
        ROW(MedicineSound, 16_nomigusuri, "16_nomigusuri.ogg"),
        ROW(PlasterSound, 25_houtai, "25_houtai.ogg"),
        ROW(StethoscopeSound, 11_cyoushinki_head, "11_cyoushinki_head.ogg"),
        ROW(StethoscopeSound, 12_cyoushinki_lung, "12_cyoushinki_lung.ogg"),
        ROW(StethoscopeSound, 13_cyoushinki_heart, "13_cyoushinki_heart.ogg"),
        ROW(ToiletSound, 18_toilet, "18_toilet.ogg"),
        ROW(ToothBrushSound, 21_toothbrush, "21_toothbrush_free.ogg"),
        ROW(TweezerSound, 26_pinsetto, "26_pinsetto.ogg"),
    };
}

// Adds nothing to the base; it gives these tests their own suite name.
class SoundBankTest : public AudioFixture {};

// Plays each file twice on one bank, so that the second id replaces the first in the bank's slot.
// Pause, resume and stop must then act on the second play and leave the first one running.
TEST_F(SoundBankTest, PauseResumeAndStopReachOnlyTheLatestPlayOfTheirFile) {
    for (const auto& row : fileRows()) {
        SCOPED_TRACE(std::string(row.bank) + " " + row.file);
        // Each row leaves its first play active, so the next row needs a new engine for the final
        // activeEffects check to hold. It is installed before the bank is made, so the bank's
        // preloads go to it as well.
        engine::AudioEngine::install(nullptr);
        BankPtr bank = row.make();
        ASSERT_TRUE(bank);
        // Making a bank logs its preloads. Without this clear, entries 0 and 1 below would not be
        // the two plays.
        audio().clearEventLog();
        row.play(bank.get());
        row.play(bank.get());
        // An ASSERT, because the ids are read from the first two log entries next.
        ASSERT_EQ(filesOf("playEffect"), (std::vector<std::string>{row.file, row.file}));
        const unsigned first = audio().eventLog()[0].id;
        const unsigned second = audio().eventLog()[1].id;
        ASSERT_NE(first, second);
        // A file that is only ever started is done here: its two plays were logged under different
        // ids.
        if (!row.stop) {
            continue;
        }
        const std::string latest = std::string(row.file) + "#" + std::to_string(second);
        row.pause(bank.get());
        EXPECT_TRUE(audio().isEffectPaused(second));
        EXPECT_FALSE(audio().isEffectPaused(first));
        row.resume(bank.get());
        row.stop(bank.get());
        const auto log = events();
        // Two plays, one pause, one resume and one stop make five entries. Any additional engine
        // call would show up here, and the ASSERT protects the indexes 2 to 4 below.
        ASSERT_EQ(log.size(), 5u);
        // The action is the part of the line before the first space; the file and id follow it.
        EXPECT_EQ(log[2].substr(0, log[2].find(' ')), "pauseEffect");
        EXPECT_EQ(log[3].substr(0, log[3].find(' ')), "resumeEffect");
        EXPECT_EQ(log[4].substr(0, log[4].find(' ')), "stopEffect");
        // Only the second play was stopped, so the first id is the one left.
        EXPECT_EQ(audio().activeEffects(), std::vector<unsigned>{first});
    }
}

// A slot that was never filled must not lead to any engine call, not even one with a meaningless
// id. The check is on the whole log, so an ignored call would fail it too.
TEST_F(SoundBankTest, PauseResumeAndStopBeforeTheFirstPlayDoNothing) {
    for (const auto& row : fileRows()) {
        if (!row.stop) {
            continue;
        }
        SCOPED_TRACE(std::string(row.bank) + " " + row.file);
        // A new bank for each row keeps its slots unused; the log is cleared afterwards to drop
        // the preloads made during creation.
        BankPtr bank = row.make();
        audio().clearEventLog();
        row.pause(bank.get());
        row.resume(bank.get());
        row.stop(bank.get());
        EXPECT_TRUE(audio().eventLog().empty());
    }
}

// A bank and the complete list of files it should preload, in the order of the calls.
struct PreloadRow {
    const char* bank;
    std::function<BankPtr()> make;
    std::vector<std::string> files;
};

// Comparing whole vectors catches a missing, additional, repeated or reordered file. The order is
// the bank's own and can differ from fileRows(): the interview sheet preloads its slide sound
// second, while that table lists it last.
TEST_F(SoundBankTest, EachBankPreloadsItsFilesInOrderWhenMade) {
    const std::vector<PreloadRow> rows = {
        {"ClickButtonSound",
         [] { return BankPtr(ClickButtonSound::create()); },
         {"27_button_01_free.ogg", "9_rentgen_switch.ogg", "8_cyoushinki_select.ogg",
          "28_button_02_free.ogg", "10_item_select.ogg", "7_page_free.ogg"}},
        {"InterviewSheetSound",
         [] { return BankPtr(InterviewSheetSound::create()); },
         {"5_pencil_maru_free.ogg", "4_monshin_slide.ogg", "5_pencil_batsu_free.ogg",
          "6_taionkei.ogg"}},
        {"MainScreenSound",
         [] { return BankPtr(MainScreenSound::create()); },
         {"hsp2.ogg", "hsp3.ogg", "1_owl.ogg", "2_chicken.ogg", "roulette_s.ogg", "hsproom.ogg",
          "gaya_doctor.ogg", "hsp1.ogg"}},
        {"CureSound",
         [] { return BankPtr(CureSound::create()); },
         {"cure1.ogg", "cure2.ogg", "cure3.ogg", "cure4.ogg", "cure5.ogg", "cure6_1.ogg",
          "cure6_2.ogg"}},
        {"StethoscopeSound",
         [] { return BankPtr(StethoscopeSound::create()); },
         {"11_cyoushinki_head.ogg", "12_cyoushinki_lung.ogg", "13_cyoushinki_heart.ogg"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bank);
        // Cleared before the bank is made, unlike in the tests above, because here the preloads
        // are what is measured.
        audio().clearEventLog();
        BankPtr bank = row.make();
        EXPECT_EQ(filesOf("preloadEffect"), row.files);
    }
}

}  // namespace
