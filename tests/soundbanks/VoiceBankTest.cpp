// The patient's voice bank: files numbered by screen position, lines 2-7
// played by patient, one slot per line.
#include <functional>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/core/RefPtr.h"
#include "sound/CharacterSound.h"

namespace {

// Gives each test a voice bank made for patient 1 and an empty log, so log entry 0 is the test's
// own first play.
class VoiceBankTest : public AudioFixture {
  protected:
    // The base SetUp must come first: it installs the engine that the new bank preloads into.
    // Clearing the log afterwards removes those preloads.
    void SetUp() override {
        AudioFixture::SetUp();
        voice_ = CharacterSound::create(1);
        audio().clearEventLog();
    }

    // Turns a line number into the matching method so tests can loop over lines. `who` is passed
    // on unchanged, and a line outside 1 to 7 calls nothing.
    void playLine(int line, int who) {
        CharacterSound& v = *voice_;
        switch (line) {
            case 1:
                return v.play_characterX_1_effect(who);
            case 2:
                return v.play_characterX_2_effect(who);
            case 3:
                return v.play_characterX_3_effect(who);
            case 4:
                return v.play_characterX_4_effect(who);
            case 5:
                return v.play_characterX_5_effect(who);
            case 6:
                return v.play_characterX_6_effect(who);
            case 7:
                return v.play_characterX_7_effect(who);
        }
    }

    engine::RefPtr<CharacterSound> voice_;
};

TEST_F(VoiceBankTest, LinesTwoToSevenAreFoundByPatientLineOneByPosition) {
    struct Row {
        int line;
        int who;  // position for line 1, `Character` value otherwise
        std::string file;
    };
    const std::vector<Row> rows = {
        {2, 7, "chara5_2.ogg"},   {1, 5, "chara5_1.ogg"},   {3, 5, "chara6_3.ogg"},
        {7, 6, "chara7_7.ogg"},   {1, 6, "chara6_1.ogg"},   {1, 7, "chara7_1.ogg"},
        {4, 1, "chara1_4_1.ogg"}, {5, 4, "chara4_5_1.ogg"}, {5, 1, "chara1_5.ogg"},
        {4, 4, "chara4_4.ogg"},   {6, 2, "chara2_6.ogg"},   {2, 3, "chara3_2.ogg"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("line " + std::to_string(row.line) + " of " + std::to_string(row.who));
        audio().clearEventLog();
        playLine(row.line, row.who);
        EXPECT_EQ(filesOf("playEffect"), std::vector<std::string>{row.file});
    }
}

// 0 and 8 are the values just outside the range on either side. The log must stay empty, so no
// call may reach the engine for them.
TEST_F(VoiceBankTest, ValuesOutsideOneToSevenPlayNothing) {
    for (int line = 1; line <= CharacterSound::kLines; ++line) {
        playLine(line, 0);
        playLine(line, 8);
    }
    EXPECT_TRUE(audio().eventLog().empty());
}

TEST_F(VoiceBankTest, EachLineHasOneSlotSharedByAllPatients) {
    playLine(3, 2);
    playLine(3, 7);
    playLine(4, 7);
    const unsigned chara2Line3 = audio().eventLog()[0].id;
    const unsigned chara7Line3 = audio().eventLog()[1].id;
    const unsigned chara7Line4 = audio().eventLog()[2].id;

    voice_->pause_characterX_3_effect();
    EXPECT_TRUE(audio().isEffectPaused(chara7Line3));
    EXPECT_FALSE(audio().isEffectPaused(chara2Line3));
    voice_->resume_characterX_3_effect();
    voice_->stop_characterX_3_effect();
    EXPECT_EQ(audio().activeEffects(), (std::vector<unsigned>{chara2Line3, chara7Line4}));
}

TEST_F(VoiceBankTest, MakingABankPreloadsThatPatientsSevenLines) {
    struct Row {
        int character;
        std::vector<std::string> files;
    };
    const std::vector<Row> rows = {
        {1,
         {"chara1_1.ogg", "chara1_2.ogg", "chara1_3.ogg", "chara1_4_1.ogg", "chara1_5.ogg",
          "chara1_6.ogg", "chara1_7.ogg"}},
        {4,
         {"chara4_1.ogg", "chara4_2.ogg", "chara4_3.ogg", "chara4_4.ogg", "chara4_5_1.ogg",
          "chara4_6.ogg", "chara4_7.ogg"}},
        {7,
         {"chara5_1.ogg", "chara5_2.ogg", "chara5_3.ogg", "chara5_4.ogg", "chara5_5.ogg",
          "chara5_6.ogg", "chara5_7.ogg"}},
        {0, {}},
        {8, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.character);
        audio().clearEventLog();
        engine::RefPtr<CharacterSound> bank(CharacterSound::create(row.character));
        ASSERT_TRUE(bank);
        EXPECT_EQ(filesOf("preloadEffect"), row.files);
    }
}

}  // namespace
