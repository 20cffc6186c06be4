/*
 * Checks the real manifest and picture tree against what the game expects of them: every listed
 * picture present, the same names in all seven sets, and one size for pictures that replace each
 * other. The ArtTree fixture loads the manifest for each test, from paths that the build supplies
 * as macros. The ArtNames test instead builds small inputs of its own, to show that the check for
 * repeated names reports the right ones.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "Checker.h"
#include "Manifest.h"

namespace {

class ArtTree : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so an unreadable manifest is
        // not mistaken for an empty one that passes.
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
    // Holds bare file names, so the directory a picture lies in plays no part in this test.
    std::set<std::string> names;
    for (const auto& entry : manifest_.entries()) {
        names.insert(std::filesystem::path(entry.output).filename().string());
    }
    // The first group is the set number and the second the rest of the name: "chara3_face1_1.png"
    // gives 3 and "face1_1.png", and the loop then asks for that ending under all seven numbers.
    // Names that do not fit the pattern are passed over.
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

// Parts that the game swaps in place (re-initialising a sprite with another
// picture) keep their position only if the pictures share a size: a sick face
// or an open mouth of another size would jump, and the face cover (a child of
// the hair) would move when the hair changes to the fixed wrapped-head hair.
TEST_F(ArtTree, SwappedPicturesShareTheirSize) {
    const std::string root = ART_RESOURCE_ROOT;
    // Set 1 lies directly in images-mdpi/chara1 and the others in folders below it. Part face1_1
    // of set 3 is therefore images-mdpi/chara1/chara3/chara3_face1_1.png.
    auto dir = [](int set) {
        return std::string("images-mdpi/chara1") + (set == 1 ? "" : "/chara" + std::to_string(set));
    };
    auto sizeOf = [&](int set, const std::string& part, int& w, int& h) {
        const std::string path =
            root + "/" + dir(set) + "/chara" + std::to_string(set) + "_" + part + ".png";
        return artgen::Checker::pngSize(path, w, h);
    };
    struct Family {
        std::vector<std::string> parts;
        // True when one size must hold for all seven sets; false when the parts need to agree only
        // within their own set.
        bool acrossSets;
    };
    const std::vector<Family> families = {
        {{"face1_1", "face2_1", "face3_1", "face4_1", "face1_2"}, false},
        {{"body1_1", "body1_2", "body1_3", "body1_4"}, true},
        {{"mouse1", "mouse2", "mouse3", "idle_mouse1_2_1", "idle_mouse2_1_1", "idle_mouse2_2_1",
          "idle_mouse2_3_1", "anime_mouse2_1", "anime_mouse2_3", "anime_mouse3_1", "anime_mouse3_3",
          "anime_mouse4_1", "anime_mouse4_3"},
         false},
        {{"hair1_1", "hair1_2"}, true},
        {{"hair2_1", "hair2_2"}, true},
        {{"zoom_eye1_1", "zoom_eye4_1", "zoom_eye6_1"}, true},
        {{"zoom_leftarm_1", "zoom_leftarm_2", "zoom_leftarm_3", "zoom_rightarm_1",
          "zoom_rightarm_2", "zoom_rightarm_3"},
         true},
        {{"mousetop_1", "mousetop_2"}, true},
    };
    for (const auto& family : families) {
        // -1 means that no size has been taken yet. It is put back for each set unless the family
        // has to match across sets.
        int firstW = -1, firstH = -1;
        for (int set = 1; set <= 7; ++set) {
            if (!family.acrossSets)
                firstW = firstH = -1;
            for (const auto& part : family.parts) {
                int w = 0, h = 0;
                if (!sizeOf(set, part, w, h)) {
                    ADD_FAILURE() << "set " << set << " " << part << " is missing";
                    // A missing picture is reported and passed over, so its zero size never
                    // becomes the one that the others are measured against.
                    continue;
                }
                // The first picture that can be read sets the expected size for the rest of the
                // family.
                if (firstW < 0) {
                    firstW = w;
                    firstH = h;
                }
                EXPECT_TRUE(w == firstW && h == firstH)
                    << "set " << set << " " << part << " is " << w << "x" << h << ", expected "
                    << firstW << "x" << firstH;
            }
        }
    }
}

// The game looks pictures up by bare name, first search directory wins: a
// name used twice hides one of the two pictures for good.
TEST(ArtNames, PictureNamesUsedTwiceAreReported) {
    artgen::Manifest manifest;
    std::string error;
    ASSERT_TRUE(
        manifest.parse("images-mdpi/dia/a_1.png x.svg\n"
                       "images-mdpi/disease/b_1.png x.svg\n"
                       "images-mdpi/chara1/img_event0/a_1.png y.svg\n",
                       error))
        << error;
    const auto twice = artgen::Checker::duplicateNames(manifest);
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_NE(twice[0].find("a_1.png"), std::string::npos) << twice[0];
    EXPECT_NE(twice[0].find("line 3"), std::string::npos) << twice[0];

    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("art_names_" + std::to_string(::getpid()));
    // Clears anything left by an earlier run that had the same process id.
    fs::remove_all(root);
    // Only a_1.png should be reported. The two c.plist files share a name but are not pictures,
    // and the second b_1.png lies outside images-mdpi.
    for (const char* file : {"images-mdpi/dia/a_1.png", "images-mdpi/chara1/img_event0/a_1.png",
                             "images-mdpi/disease/b_1.png", "plistfile/jp/c.plist",
                             "plistfile/en/c.plist", "elsewhere/b_1.png"}) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "x";
    }
    const auto inTree = artgen::Checker::duplicatesInTree(root.string());
    // Removed before the assertion, because a failing ASSERT returns at once and would leave the
    // folder behind.
    fs::remove_all(root);
    ASSERT_EQ(inTree.size(), 1u);
    EXPECT_NE(inTree[0].find("a_1.png"), std::string::npos) << inTree[0];
}

}  // namespace
