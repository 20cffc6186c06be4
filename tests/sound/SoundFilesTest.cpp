#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <map>
#include <string_view>

#include "DecodedSound.h"
#include "ExpectedSounds.h"
#include "SoundMeasures.h"
#include "app/SearchPaths.h"
#include "dsp/Buffer.h"

namespace fs = std::filesystem;

namespace {

const std::string kRoot = SOUND_RESOURCE_ROOT;
// The game's sound directories, in the order of its search paths.
const std::vector<std::string> kSearchDirs = [] {
    std::vector<std::string> dirs;
    for (std::string_view dir : kSearchPaths) {
        if (dir.rfind("audio", 0) == 0) {
            dirs.emplace_back(dir);
        }
    }
    return dirs;
}();
constexpr float kCeiling = 0.8913f;  // -1 dBFS

std::string pathOf(const ExpectedSound& s) {
    return kRoot + "/" + s.dir + "/" + s.name;
}

}  // namespace

// The game finds a sound by trying "audio", "audio/se" and "audio/bgm" in
// that order: a missing file plays silently and a second copy elsewhere
// would shadow or be shadowed by the intended one.
TEST(SoundTree, EveryNamedFileIsPackagedOnce) {
    std::vector<std::string> missing, doubled;
    for (const ExpectedSound& s : expectedSounds()) {
        if (!fs::is_regular_file(pathOf(s)))
            missing.push_back(s.dir + "/" + s.name);
        for (const std::string& dir : kSearchDirs) {
            if (dir != s.dir && fs::exists(kRoot + "/" + dir + "/" + s.name)) {
                doubled.push_back(dir + "/" + s.name);
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing under " << kRoot
                                 << ", first: " << (missing.empty() ? "" : missing.front());
    EXPECT_TRUE(doubled.empty()) << "second copy: " << (doubled.empty() ? "" : doubled.front());
}

TEST(SoundTree, WholeSetStaysUnderTenMegabytes) {
    std::uintmax_t total = 0;
    for (const std::string& dir : kSearchDirs) {
        if (!fs::is_directory(kRoot + "/" + dir))
            continue;
        for (const auto& entry : fs::directory_iterator(kRoot + "/" + dir)) {
            if (entry.is_regular_file())
                total += entry.file_size();
        }
    }
    EXPECT_GT(total, 0u);
    EXPECT_LT(total, 10u * 1024u * 1024u);
}

class SoundFile : public ::testing::TestWithParam<ExpectedSound> {};

TEST_P(SoundFile, DecodesWithASaneLengthAndLevel) {
    const ExpectedSound& s = GetParam();
    ASSERT_TRUE(fs::is_regular_file(pathOf(s))) << pathOf(s);
    const DecodedSound d = DecodedSound::read(pathOf(s));
    ASSERT_TRUE(d.error.empty()) << s.name << ": " << d.error;
    EXPECT_TRUE(d.rate() == 22050 || d.rate() == 44100 || d.rate() == 48000) << d.rate();
    EXPECT_TRUE(d.channels() == 1 || d.channels() == 2) << d.channels();
    EXPECT_GE(d.seconds(), s.minSeconds);
    EXPECT_LE(d.seconds(), s.maxSeconds);
    for (int channel = 0; channel < d.channels(); ++channel) {
        const soundgen::Samples& c = d.sound.channel(channel);
        ASSERT_TRUE(std::all_of(c.begin(), c.end(), [](float v) { return std::isfinite(v); }));
    }
    EXPECT_LT(d.peak(), kCeiling) << "peaks above -1 dBFS";
    EXPECT_GT(d.peak(), 0.05f) << "nearly silent";
}

// Effects and voices are cued by animations: they must sound the moment
// they are played. Loops must come round without a click.
TEST_P(SoundFile, StartsAtOnceOrLoopsWithoutAClick) {
    const ExpectedSound& s = GetParam();
    const DecodedSound d = DecodedSound::read(pathOf(s));
    ASSERT_TRUE(d.error.empty()) << s.name << ": " << d.error;
    if (s.use == SoundUse::Effect || s.use == SoundUse::Voice) {
        EXPECT_LE(d.onsetMs(), 10.0);
    }
    if (s.use == SoundUse::MusicLoop) {
        EXPECT_LE(d.seamRatio(), 2.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Named, SoundFile, ::testing::ValuesIn(expectedSounds()),
                         [](const ::testing::TestParamInfo<ExpectedSound>& info) {
                             std::string n = info.param.name.substr(0, info.param.name.size() - 4);
                             for (char& ch : n) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             }
                             return n;
                         });

// Sounds that play for as long as the game lets them and are cut by it:
// the stethoscope fills its repeat period, the plaster runs through the
// wrap until it is stopped.
bool endsWhenStopped(const ExpectedSound& s) {
    for (const char* name : {"11_cyoushinki_head.ogg", "12_cyoushinki_lung.ogg",
                             "13_cyoushinki_heart.ogg", "25_houtai.ogg"}) {
        if (s.name == name)
            return true;
    }
    return false;
}

const char* roleName(SoundRole r) {
    switch (r) {
        case SoundRole::Button:
            return "buttons";
        case SoundRole::Tool:
            return "tools";
        case SoundRole::Cure:
            return "cures";
        case SoundRole::Fanfare:
            return "fanfare";
        case SoundRole::Voice:
            return "voices";
        case SoundRole::Music:
            return "music";
    }
    return "?";
}

// Each role has one loudness, so that no sound jumps out of the mix or gets
// lost in it, and the roles are stacked: buttons quietest, then tools, cure
// chimes, and the final fanfare loudest; the music sits under the voices.
// Very short clicks are left out: a loudness meter cannot judge them.
TEST(SoundSet, LoudnessFollowsEachSoundsRole) {
    std::map<SoundRole, std::vector<std::pair<std::string, double>>> byRole;
    for (const ExpectedSound& s : expectedSounds()) {
        const DecodedSound d = DecodedSound::read(pathOf(s));
        if (!d.error.empty() || d.seconds() < 0.3)
            continue;
        byRole[s.role].emplace_back(s.name, SoundMeasures::loudness(d));
    }
    std::map<SoundRole, double> middle;
    for (const auto& [role, files] : byRole) {
        std::vector<double> values;
        for (const auto& [name, lufs] : files)
            values.push_back(lufs);
        middle[role] = SoundMeasures::median(values);
        for (const auto& [name, lufs] : files) {
            EXPECT_NEAR(lufs, middle[role], 3.0) << roleName(role) << ": " << name;
        }
    }
    ASSERT_EQ(middle.size(), 6u);
    const SoundRole rising[] = {SoundRole::Button, SoundRole::Tool, SoundRole::Cure,
                                SoundRole::Fanfare};
    for (int i = 0; i + 1 < 4; ++i) {
        EXPECT_LE(middle[rising[i]] + 1.5, middle[rising[i + 1]])
            << roleName(rising[i]) << " not under " << roleName(rising[i + 1]);
    }
    EXPECT_LE(middle[SoundRole::Music] + 3.0, middle[SoundRole::Voice]) << "music over the voices";
}

// A phone or tablet speaker gives back little below 500 Hz: every effect
// and voice keeps enough above it to be heard there.
TEST(SoundSet, EverySoundSurvivesASmallSpeaker) {
    for (const ExpectedSound& s : expectedSounds()) {
        if (s.role == SoundRole::Music)
            continue;
        const DecodedSound d = DecodedSound::read(pathOf(s));
        if (!d.error.empty() || d.seconds() < 0.3)
            continue;
        const double lost = SoundMeasures::loudness(d) - SoundMeasures::loudnessAbove500Hz(d);
        EXPECT_LE(lost, 10.0) << s.name << " loses " << lost << " dB through a 500 Hz high-pass";
    }
}

// Sounds fade out: a sound still loud in its last 100 ms ends in a cut.
TEST(SoundSet, SoundsFadeOutInsteadOfStopping) {
    for (const ExpectedSound& s : expectedSounds()) {
        if (s.role == SoundRole::Music || endsWhenStopped(s))
            continue;
        const DecodedSound d = DecodedSound::read(pathOf(s));
        if (!d.error.empty() || d.seconds() < 0.3)
            continue;
        EXPECT_GE(SoundMeasures::tailDropDb(d), 10.0) << s.name << " ends loud";
    }
}

// Every patient sounds like a child (a fundamental of about 260-420 Hz), and
// the complaints (lines 3 and 4) whine: their pitch moves.
TEST(SoundSet, VoicesAreChildrenAndComplaintsGlide) {
    for (const ExpectedSound& s : expectedSounds()) {
        if (s.role != SoundRole::Voice)
            continue;
        const DecodedSound d = DecodedSound::read(pathOf(s));
        ASSERT_TRUE(d.error.empty()) << s.name;
        std::vector<double> track = SoundMeasures::pitchTrackHz(d);
        ASSERT_GE(track.size(), 3u) << s.name << ": hardly any voiced sound";
        const double f0 = SoundMeasures::median(track);
        EXPECT_GE(f0, 260.0) << s.name;
        EXPECT_LE(f0, 420.0) << s.name;
        // "charaP_3...", "charaP_4...": the complaint lines, plain or with a cold.
        const bool complaint = s.name.find("_3") == 6 || s.name.find("_4") == 6;
        if (complaint) {
            std::sort(track.begin(), track.end());
            const double low = track[track.size() / 10];
            const double high = track[track.size() - 1 - track.size() / 10];
            EXPECT_GE(12.0 * std::log2(high / low), 1.5) << s.name << " keeps one pitch";
        }
    }
}

// A cold is heard: while it is not cured the game plays the "_cold" complaint
// lines, the plain line followed by a sniff or a cough. The plain lines carry
// none, so a patient without a cold does not sniff.
TEST(SoundSet, ColdComplaintsSniffOrCoughAfterThePlainLine) {
    for (int p = 1; p <= 7; ++p) {
        for (int k = 3; k <= 4; ++k) {
            const std::string plainName = voiceFileName(p, k);
            const std::string coldName = coldVoiceFileName(p, k);
            const DecodedSound plain = DecodedSound::read(kRoot + "/audio/" + plainName);
            const DecodedSound cold = DecodedSound::read(kRoot + "/audio/" + coldName);
            ASSERT_TRUE(plain.error.empty() && cold.error.empty()) << coldName;
            // The words end where the plain line's fade-out begins.
            const double wordsEnd = plain.seconds() - 0.3;
            EXPECT_GE(cold.seconds(), plain.seconds() + 0.1) << coldName << " adds nothing";
            const double coldAfter = SoundMeasures::loudestDb(cold, wordsEnd, cold.seconds());
            const double plainAfter = SoundMeasures::loudestDb(plain, wordsEnd, plain.seconds());
            const double coldWords = SoundMeasures::loudestDb(cold, 0, wordsEnd);
            EXPECT_GE(coldAfter, coldWords - 20.0) << coldName << ": the sniff or cough is faint";
            EXPECT_GE(coldAfter, plainAfter + 6.0)
                << coldName << " sounds like " << plainName << " after the words";
        }
    }
}
