// Command-line options of the shells and the search for the resource root.
#include <gtest/gtest.h>

#include <filesystem>

#include "PlatformFixture.h"
#include "engine/platform/sdl/ResourceRoot.h"
#include "engine/platform/sdl/ShellOptions.h"
#include "tests/support/ScopedIdentity.h"

using namespace engine;

namespace {

// Builds an argc and argv pair the way main receives it. The arguments are taken by value because
// argv points into these strings, which must live and stay writable until the parser returns.
std::optional<ShellOptions> parse(std::vector<std::string> args, std::string& error) {
    // The program name takes the place of argv[0]. It goes in before any pointer is collected, as
    // an insert can move the strings and leave the pointers dangling.
    args.insert(args.begin(), "sunnyward");
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    return ShellOptions::parse(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(ShellOptions, DefaultsAreAPortraitWindow) {
    std::string error;
    auto o = parse({}, error);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->headless);
    EXPECT_EQ(o->width, 480);
    EXPECT_EQ(o->height, 800);
    // Seed and language are empty when not given, so that a given seed of 0, which is in range,
    // can be told apart from no seed.
    EXPECT_FALSE(o->seed);
    EXPECT_FALSE(o->language);
    EXPECT_EQ(o->renderer, RendererChoice::Auto);
    EXPECT_FALSE(o->sizeGiven);  // the window then fits the display
    EXPECT_FALSE(o->fullscreen);
    EXPECT_FALSE(o->help);
    EXPECT_FALSE(o->version);
}

TEST(ShellOptions, EveryOptionIsRead) {
    std::string error;
    auto o = parse({"--headless", "--script", "-", "--size", "720x1280", "--seed", "42", "--lang",
                    "ja", "--resources", "/r", "--renderer", "opengl", "--draw-every-frame",
                    "--fullscreen", "--version"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    // A lone dash is accepted as the value of --script and not mistaken for an option.
    EXPECT_EQ(o->script, "-");
    EXPECT_EQ(o->width, 720);
    EXPECT_EQ(o->height, 1280);
    EXPECT_TRUE(o->sizeGiven);
    EXPECT_TRUE(o->fullscreen);
    EXPECT_TRUE(o->version);
    // Comparing the optional with a plain value also fails when it is empty, so no separate check
    // is needed.
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->language, "ja");
    EXPECT_EQ(o->resources, "/r");
    EXPECT_EQ(o->renderer, RendererChoice::OpenGL);
    EXPECT_TRUE(o->drawEveryFrame);
}

TEST(ShellOptions, BadOptionsAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // A size of 0x800 is read as width 0 and height 800, not as a hexadecimal number, and is
    // refused for the zero. The seeds lie on either side of the unsigned 32-bit range, and
    // --script is the last argument, with nothing after it to take as its value.
    const Case cases[] = {
        {{"--size", "480"}, "bad --size '480' (expected WxH, e.g. 480x800)"},
        {{"--size", "0x800"}, "bad --size '0x800' (expected WxH, e.g. 480x800)"},
        {{"--size", "480x-8"}, "bad --size '480x-8' (expected WxH, e.g. 480x800)"},
        {{"--seed", "-1"}, "bad --seed '-1' (expected 0..4294967295)"},
        {{"--seed", "99999999999"}, "bad --seed '99999999999' (expected 0..4294967295)"},
        {{"--lang", "fr"}, "bad --lang 'fr' (expected ja or en)"},
        {{"--renderer", "vulkan"}, "bad --renderer 'vulkan' (expected software or opengl)"},
        {{"--script"}, "option --script needs a value"},
        {{"--full-screen"}, "unknown option '--full-screen'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(ResourceRoot, AGivenFolderMustExist) {
    platformtest::TempDir dir;
    std::string error;
    // The given path comes back unchanged, not made canonical.
    EXPECT_EQ(ResourceRoot::locate(dir.path(), error), dir.path());
    EXPECT_FALSE(ResourceRoot::locate(dir.path() + "/missing", error));
    EXPECT_EQ(error,
              "resource folder '" + dir.path() + "/missing' (from --resources) does not exist");
}

TEST(ResourceRoot, WithoutOneTheTreeBesideTheExecutableComesFirst) {
    // The data folder's name, toybox-data, follows from the current identity, so this must be set
    // before the candidates are asked for.
    enginetest::ScopedIdentity toybox(enginetest::ScopedIdentity::toybox());
    std::vector<std::string> places = ResourceRoot::candidates();
    ASSERT_GE(places.size(), 3u);
    EXPECT_NE(places[0].find("/resources"), std::string::npos);
    EXPECT_EQ(places.back(), "/usr/share/toybox-data");
}

TEST(ResourceRoot, TheInstalledPrefixComesNextAndNoBuildPathIsLookedAt) {
    enginetest::ScopedIdentity toybox(enginetest::ScopedIdentity::toybox());
    std::vector<std::string> places = ResourceRoot::candidates();
    ASSERT_EQ(places.size(), 4u);
    // Only the end of this path is compared, because its start depends on where the test
    // executable lies.
    EXPECT_EQ(places[1].substr(places[1].size() - std::string("share/toybox-data").size()),
              "share/toybox-data");
    EXPECT_EQ(places[2], "/usr/local/share/toybox-data");
    EXPECT_EQ(places[3], "/usr/share/toybox-data");
    std::string buildTree = std::filesystem::weakly_canonical(ENGINE_BUILD_RESOURCE_ROOT).string();
    for (const std::string& place : places) {
        // A build folder among the candidates would let an installed program pick up data from the
        // machine it was built on.
        EXPECT_NE(place, buildTree);
    }
}

TEST(ResourceRoot, AnInstalledProgramFindsTheDataOfItsOwnPrefix) {
    platformtest::TempDir dir;
    namespace fs = std::filesystem;
    enginetest::ScopedIdentity toybox(enginetest::ScopedIdentity::toybox());
    // The folder name toy-box differs from toybox-data on purpose: the prefix has to come from the
    // executable's location, not from the identity.
    const std::string prefix = dir.path() + "/opt/toy-box";
    fs::create_directories(prefix + "/bin");
    std::string error;
    // Nothing installed yet beside it: the error names the prefix's folder.
    if (!ResourceRoot::locateFor(prefix + "/bin/", "", error)) {
        // The candidates include fixed folders such as /usr/share/toybox-data. On a machine that
        // has one the search may succeed, and then there is no error to check.
        EXPECT_NE(error.find(prefix + "/share/toybox-data"), std::string::npos) << error;
    }
    // One known subfolder is enough for the root to be accepted: plistfile here, audio in the tree
    // below.
    fs::create_directories(prefix + "/share/toybox-data/plistfile");
    EXPECT_EQ(ResourceRoot::locateFor(prefix + "/bin/", "", error), prefix + "/share/toybox-data");
    // A tree beside the executable (a build folder) still comes first.
    fs::create_directories(prefix + "/bin/resources/audio");
    // Both trees exist by now, so this checks the order and not just the presence.
    EXPECT_EQ(ResourceRoot::locateFor(prefix + "/bin/", "", error), prefix + "/bin/resources");
}

TEST(ResourceRoot, TheBuildsTreeIsBesideTheGamesExecutable) {
    // Linked there when the build reuses an already generated tree.
    EXPECT_EQ(std::filesystem::weakly_canonical(ENGINE_BUILD_DIR "/resources"),
              std::filesystem::weakly_canonical(ENGINE_BUILD_RESOURCE_ROOT));
}

}  // namespace
