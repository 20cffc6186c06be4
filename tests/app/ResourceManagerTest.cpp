// Geometry, search paths, frame rate and volumes set at start-up.
#include <algorithm>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "TempDir.h"
#include "app/ResourceManager.h"
#include "app/SearchPaths.h"

namespace {

class ResourceManagerTest : public AppFixture {
  protected:
    // Runs the whole start-up set-up against the fixture's director. Tests change the state
    // beforehand and then call this to see what it overwrites.
    void load() { ResourceManager::shareReSourceManager()->loadAllResources(director()); }
};

// The game's one list, as the file lookup takes it.
const std::vector<std::string> kSearchPaths = ResourceManager::searchPaths();

TEST_F(ResourceManagerTest, InstallsTheTwentyFourSearchPathsInOrder) {
    // A foreign path goes in first, so the test passes only if load replaces the list instead of
    // adding to it.
    engine::FileUtils::instance().setSearchPaths({"somewhere/else"});
    load();
    EXPECT_EQ(engine::FileUtils::instance().getSearchPaths(), kSearchPaths);
    ASSERT_EQ(kSearchPaths.size(), 24u);
    EXPECT_EQ(kSearchPaths.front(), "images-mdpi");
    EXPECT_EQ(kSearchPaths[kResolutionSearchPath], ResourceManager::kMediumResource.directory);
    EXPECT_EQ(kSearchPaths.back(), "plistfile");
}

// A file present in a directory and in every later one (except those that
// also come earlier, "images-mdpi" twice) resolves to the copy in that directory.
TEST_F(ResourceManagerTest, AFileInSeveralDirectoriesResolvesToTheEarliest) {
    TempDir resources;
    // Makes one probe file for each list position. Each copy contains the name of its own
    // directory, so the text read back tells which directory won.
    for (size_t first = 0; first < kSearchPaths.size(); ++first) {
        const std::string name = "probe" + std::to_string(first) + ".txt";
        const auto before = kSearchPaths.begin() + static_cast<long>(first);
        for (size_t later = first; later < kSearchPaths.size(); ++later) {
            // Skips a directory that already occurs before `first`. Writing there would put a copy
            // in an earlier position too, and that copy would win the lookup instead of the one
            // under test.
            if (std::find(kSearchPaths.begin(), before, kSearchPaths[later]) != before) {
                continue;
            }
            resources.write(kSearchPaths[later] + "/" + name, kSearchPaths[later]);
        }
    }
    // The root has to point at the temporary tree before the lookups below, which go through the
    // search paths that load installs.
    engine::FileUtils::instance().setResourceRoot(resources.path());
    load();
    for (size_t first = 0; first < kSearchPaths.size(); ++first) {
        if (first == kResolutionSearchPath) {
            continue;  // the second "images-mdpi", already checked as the first
        }
        SCOPED_TRACE(kSearchPaths[first]);
        const std::string name = "probe" + std::to_string(first) + ".txt";
        EXPECT_EQ(engine::FileUtils::instance().getFileData(name), kSearchPaths[first]);
    }
}

// The width stays 480 and the height follows the frame: 1536x2048 gives 480 * 2048 / 1536 = 640.
// For 720x1280 the result is 853.33 and 854 is expected, so the fraction is rounded up, not to the
// nearest whole number.
TEST_F(ResourceManagerTest, DesignAreaIsTheFullWidthAndTheHeightOfTheScreensAspect) {
    struct Row {
        float frameWidth, frameHeight;
        float designWidth, designHeight;
    };
    const std::vector<Row> rows = {
        {720, 1280, 480, 854},
        {480, 854, 480, 854},
        {1536, 2048, 480, 640},
        {480, 800, 480, 800},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.frameWidth) + "x" + std::to_string(row.frameHeight));
        // The frame size must be set before load, which derives the design area from it.
        director().setFrameSize(row.frameWidth, row.frameHeight);
        load();
        EXPECT_EQ(director().getWinSize(), (engine::Size{row.designWidth, row.designHeight}));
    }
}

TEST_F(ResourceManagerTest, SetsContentScaleFrameRateStatisticsAndFullVolumes) {
    // Every value is first moved away from the one expected, so a load that left a setting alone
    // would be caught.
    director().setContentScaleFactor(2);
    director().setDisplayStats(true);
    director().setAnimationInterval(1.0 / 30);
    engine::AudioEngine::instance().setBackgroundMusicVolume(0.2f);
    engine::AudioEngine::instance().setEffectsVolume(0.3f);
    load();
    EXPECT_FLOAT_EQ(director().getContentScaleFactor(), 1.0f);
    EXPECT_FALSE(director().isDisplayStats());
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60);
    EXPECT_FLOAT_EQ(engine::AudioEngine::instance().getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::instance().getEffectsVolume(), 1.0f);
}

}  // namespace
