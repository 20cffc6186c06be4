/*
 * Checks the random sources, the language choice and the log output. The seed, the language
 * override and LC_ALL all outlast a single test, so the secure seed, the override and the variable
 * are put back at the end of the tests that set them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "LogCapture.h"
#include "engine/platform/Language.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

using namespace engine;

namespace {

TEST(RandomTest, SeededSecureSourceRepeats) {
    Random::seedSecure(42);
    uint32_t a1 = Random::secure32(), a2 = Random::secure32();
    Random::seedSecure(42);
    EXPECT_EQ(Random::secure32(), a1);
    EXPECT_EQ(Random::secure32(), a2);
    EXPECT_NE(a1, a2);
    Random::unseedSecure();
    std::set<uint32_t> seen;
    for (int i = 0; i < 16; ++i) {
        seen.insert(Random::secure32());
    }
    // Of 16 draws at least 15 must differ, so one chance repeat does not fail the test.
    EXPECT_GT(seen.size(), 14u);
}

TEST(RandomTest, Lrand48IsTheCLibraryGenerator) {
    Random::srand48(7);
    long a = Random::lrand48();
    ::srand48(7);
    EXPECT_EQ(::lrand48(), a);
    EXPECT_GE(a, 0);
}

TEST(LanguageTest, OverrideWinsOverLocale) {
    Language::setOverride(Language::Japanese);
    EXPECT_EQ(Language::current(), Language::Japanese);
    Language::setOverride(Language::Other);
    EXPECT_EQ(Language::current(), Language::Other);
    Language::setOverride(std::nullopt);
}

TEST(LanguageTest, JapaneseLocaleIsRecognised) {
    const char* old = std::getenv("LC_ALL");
    // Copied because a later setenv may overwrite or free the text that getenv returned; after
    // this, old is only tested for null.
    std::string saved = old ? old : "";
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Language::current(), Language::Japanese);
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    EXPECT_EQ(Language::current(), Language::Other);
    if (old) {
        setenv("LC_ALL", saved.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

TEST(LogTest, DebugLinesReachTheSinkWithTagAndPriority) {
    LogCapture capture;
    logDebug("Sample", "value %d of %s", 3, "three");
    // ASSERT stops the test here if nothing was captured, since the next lines index element 0.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].tag, "Sample");
    EXPECT_EQ(capture.lines()[0].message, "value 3 of three");
    EXPECT_EQ(capture.lines()[0].priority, Log::Priority::Debug);
}

}  // namespace
