#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "Checker.h"
#include "Manifest.h"

namespace {

class ArtTree : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(manifest_.load(ART_MANIFEST, error)) << error;
    }
    artgen::Manifest manifest_;
};

TEST_F(ArtTree, EveryManifestPictureIsInTheResourceTree) {
    for (const auto& problem : artgen::Checker::problems(manifest_, ART_RESOURCE_ROOT)) {
        ADD_FAILURE() << problem;
    }
}

// A "chara<N>_..." picture exists for every picture set 1..7.
TEST_F(ArtTree, EverySetNamedPictureExistsForAllSevenSets) {
    std::set<std::string> names;
    for (const auto& entry : manifest_.entries()) {
        names.insert(std::filesystem::path(entry.output).filename().string());
    }
    const std::regex setName("chara([1-7])_(.*)");
    for (const auto& name : names) {
        std::smatch m;
        if (!std::regex_match(name, m, setName)) {
            continue;
        }
        for (int set = 1; set <= 7; ++set) {
            const std::string other = "chara" + std::to_string(set) + "_" + m[2].str();
            EXPECT_TRUE(names.count(other)) << name << " has no " << other;
        }
    }
}

}  // namespace
