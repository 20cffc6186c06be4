/*
 * Checks that the identity a program installs reaches the log tag, the data folder and the
 * environment names, and that a bare AppIdentity holds neutral defaults. Tests that need another
 * identity install it through a ScopedIdentity local, whose scope bounds the change. FileUtils and
 * TextureCache are shared instances, so they are reset where an earlier state could hide the
 * effect.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "LogCapture.h"
#include "ScopedIdentity.h"
#include "TempDir.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/AppIdentity.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"

using namespace engine;
using enginetest::ScopedIdentity;

namespace {

TEST(AppIdentityTest, TheEngineHasNeutralDefaults) {
    AppIdentity neutral;
    EXPECT_EQ(neutral.name, "game");
    EXPECT_EQ(neutral.logTag, "Engine");
    EXPECT_EQ(neutral.dataFolder, "game");
    EXPECT_EQ(neutral.windowTitle, "Game");
}

TEST(AppIdentityTest, EngineLinesCarryTheProgramsTagAndGoBackAfterwards) {
    std::string before = Log::defaultTag();
    {
        ScopedIdentity toybox(ScopedIdentity::toybox());
        LogCapture log;
        // Earlier tests may have filled either shared instance; emptying both makes this lookup
        // start afresh.
        FileUtils::instance().reset();
        TextureCache::instance().removeAll();
        EXPECT_EQ(TextureCache::instance().addImage("nowhere-at-all.png"), nullptr);
        ASSERT_EQ(log.count("nowhere-at-all.png"), 1u);
        EXPECT_EQ(log.lines().back().tag, "Toybox");
    }
    EXPECT_EQ(Log::defaultTag(), before);
}

TEST(AppIdentityTest, SettingsLiveInTheProgramsDataFolder) {
    enginetest::TempDir dir;
    ScopedIdentity toybox(ScopedIdentity::toybox());
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may overwrite or free the storage that getenv points into.
    std::string saved = old != nullptr ? old : "";
    setenv("XDG_DATA_HOME", dir.file("xdg").c_str(), 1);
    FileUtils::instance().reset();
    EXPECT_EQ(FileUtils::instance().getWritablePath(), dir.file("xdg") + "/toybox-data/");
    if (old != nullptr) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    FileUtils::instance().reset();
}

TEST(AppIdentityTest, EnvironmentNamesAreTheProgramNameInCapitals) {
    struct Case {
        const char* name;
        const char* expected;
    };
    for (Case c : {Case{"toy-box", "TOY_BOX_FRAME_TRACE"}, Case{"game", "GAME_FRAME_TRACE"},
                   Case{"app2", "APP2_FRAME_TRACE"}}) {
        AppIdentity identity;
        identity.name = c.name;
        // Letters become capitals, the dash an underscore and digits stay, so toy-box gives
        // TOY_BOX_FRAME_TRACE.
        EXPECT_EQ(identity.environmentName("FRAME_TRACE"), c.expected) << c.name;
    }
}

}  // namespace
