#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "DecodedSound.h"
#include "ExpectedSounds.h"
#include "dsp/Buffer.h"
#include "dsp/Loudness.h"

namespace fs = std::filesystem;

namespace {

const std::string kRoot = SOUND_RESOURCE_ROOT;
const char* const kSearchDirs[] = {"audio", "audio/se", "audio/bgm"};
constexpr float kCeiling = 0.8913f;  // -1 dBFS

std::string pathOf(const ExpectedSound& s) {
    return kRoot + "/" + s.dir + "/" + s.name;
}

double loudness(const DecodedSound& d) {
    soundgen::Buffer b(d.rate, d.channels, d.samples.empty() ? 0 : d.samples[0].size());
    for (int c = 0; c < d.channels; ++c)
        b.channel(c) = d.samples[c];
    return soundgen::Loudness::integratedLufs(b);
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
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
        for (const char* dir : kSearchDirs) {
            if (dir != s.dir && fs::exists(kRoot + "/" + dir + "/" + s.name)) {
                doubled.push_back(std::string(dir) + "/" + s.name);
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing under " << kRoot
                                 << ", first: " << (missing.empty() ? "" : missing.front());
    EXPECT_TRUE(doubled.empty()) << "second copy: " << (doubled.empty() ? "" : doubled.front());
}

TEST(SoundTree, WholeSetStaysUnderTenMegabytes) {
    std::uintmax_t total = 0;
    for (const char* dir : kSearchDirs) {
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
    EXPECT_TRUE(d.rate == 22050 || d.rate == 44100 || d.rate == 48000) << d.rate;
    EXPECT_TRUE(d.channels == 1 || d.channels == 2) << d.channels;
    EXPECT_GE(d.seconds(), s.minSeconds);
    EXPECT_LE(d.seconds(), s.maxSeconds);
    for (const auto& c : d.samples) {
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

// One loudness for every effect and voice, another for the music, so that
// no sound jumps out of the mix or gets lost in it. Very short clicks are
// left out: a loudness meter cannot judge them.
TEST(SoundSet, LoudnessIsConsistentWithinEachGroup) {
    std::vector<std::pair<std::string, double>> effects, music;
    for (const ExpectedSound& s : expectedSounds()) {
        const DecodedSound d = DecodedSound::read(pathOf(s));
        if (!d.error.empty() || d.seconds() < 0.3)
            continue;
        const bool isMusic = s.use == SoundUse::MusicOnce || s.use == SoundUse::MusicLoop;
        (isMusic ? music : effects).emplace_back(s.name, loudness(d));
    }
    for (const auto* group : {&effects, &music}) {
        ASSERT_FALSE(group->empty());
        std::vector<double> values;
        for (const auto& [name, lufs] : *group)
            values.push_back(lufs);
        const double middle = median(values);
        for (const auto& [name, lufs] : *group) {
            EXPECT_NEAR(lufs, middle, 3.0) << name;
        }
    }
}
