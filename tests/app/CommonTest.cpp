// Language directory, the three localised tables and the greyed button copy.
#include <string>
#include <vector>

#include "AppFixture.h"
#include "LogLines.h"
#include "TempDir.h"
#include "app/Common.h"
#include "app/ResourceManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

// Builds a plist with a single key. Nothing is escaped, so neither argument may contain "<" or
// "&".
std::string dictionaryPlist(const std::string& key, const std::string& value) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>" + key +
           "</key><string>" + value + "</string></dict></plist>\n";
}

// Entries keep their order, and an empty vector gives an empty array. As above, the text is
// inserted unescaped.
std::string arrayPlist(const std::vector<std::string>& entries) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array>";
    for (const auto& entry : entries) {
        text += "<string>" + entry + "</string>";
    }
    return text + "</array></plist>\n";
}

// A 4 x 4 opaque white PNG.
const std::string kWhitePng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00"
    "\x00\x04\x08\x06\x00\x00\x00\xa9\xf1\x9e\x7e\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63"
    "\xf8\x8f\x06\x18\x48\x17\x00\x00\x78\x3c\x3f\xc1\x58\xee\x29\xa8\x00\x00\x00\x00\x49\x45"
    "\x4e\x44\xae\x42\x60\x82",
    72);

// Gives each test a temporary resource tree with a Japanese and an English copy of the three
// tables. The texts differ by one word, カルテ or Chart, so a result shows which directory it was
// read from.
class CommonTest : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The tables are cached for the whole process, so whatever an earlier test loaded must go
        // before new files are written.
        Common::resetCachesForTests();
        for (const auto& [dir, word] :
             {std::pair{"plistfile/jp/", "カルテ"}, std::pair{"plistfile/en/", "Chart"}}) {
            resources_.write(std::string(dir) + "LocalizeText.plist",
                             dictionaryPlist("noteNameLbl1", word));
            resources_.write(std::string(dir) + "HelpText.plist",
                             arrayPlist({std::string(word) + " help 1", "help 2"}));
            resources_.write(std::string(dir) + "ResultText.plist",
                             arrayPlist({std::string(word) + " advice 1"}));
        }
        // Has to follow AppFixture::SetUp(), which resets FileUtils, and come before the resource
        // manager loads from the new root.
        engine::FileUtils::instance().setResourceRoot(resources_.path());
        ResourceManager::shareReSourceManager()->loadAllResources(director());
    }
    void TearDown() override {
        // Emptied here too, so that texts from this test's temporary tree do not reach tests using
        // another fixture.
        Common::resetCachesForTests();
        AppFixture::TearDown();
    }

    TempDir resources_;
};

TEST_F(CommonTest, EachLanguageReadsItsOwnDirectory) {
    struct Row {
        engine::Language::Value language;
        std::string directory;
        std::string word;
    };
    const std::vector<Row> rows = {
        {engine::Language::Japanese, "plistfile/jp/", "カルテ"},
        {engine::Language::Other, "plistfile/en/", "Chart"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.directory);
        // Without this the second row would still get the Japanese tables cached by the first.
        Common::resetCachesForTests();
        ResourceManager::shareReSourceManager()->loadAllResources(director());
        // Set before the first lookup of the row, since that lookup decides which language's table
        // is kept.
        engine::Language::setOverride(row.language);
        EXPECT_EQ(Common::getLocalPath(), row.directory);
        EXPECT_EQ(Common::getLocalString("noteNameLbl1"), row.word);
        EXPECT_EQ(Common::getLocalArrayHelp(),
                  (std::vector<std::string>{row.word + " help 1", "help 2"}));
        EXPECT_EQ(Common::getLocalArrayResult(), std::vector<std::string>{row.word + " advice 1"});
        // The language directory is expected as the last search path, behind the others.
        EXPECT_EQ(engine::FileUtils::instance().getSearchPaths().back(), row.directory);
    }
}

// Changes the file, the file cache and the language after the first lookup; none of them may alter
// the answer.
TEST_F(CommonTest, TablesAreReadOnceAndKeptWhateverHappensLater) {
    engine::Language::setOverride(engine::Language::Other);
    const std::string& first = Common::getLocalString("noteNameLbl1");
    resources_.write("plistfile/en/LocalizeText.plist", dictionaryPlist("noteNameLbl1", "Other"));
    // Drops the file cache, so that an unchanged answer can only come from the table Common holds.
    engine::FileUtils::instance().purgeCache();
    engine::Language::setOverride(engine::Language::Japanese);
    const std::string& second = Common::getLocalString("noteNameLbl1");
    // Comparing addresses shows that the second call returns the same stored string, not an equal
    // copy. This also means the first reference stays usable across lookups.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second, "Chart");
}

TEST_F(CommonTest, AbsentKeyAndMissingTablesGiveEmptyText) {
    EXPECT_EQ(Common::getLocalString("no such key"), "");
    // The lookup above has already loaded the table, so it must be forgotten before the missing
    // root can have an effect.
    Common::resetCachesForTests();
    engine::FileUtils::instance().setResourceRoot(resources_.path() + "/nothing-here");
    EXPECT_EQ(Common::getLocalString("noteNameLbl1"), "");
    EXPECT_TRUE(Common::getLocalArrayHelp().empty());
    EXPECT_TRUE(Common::getLocalArrayResult().empty());
}

// A name is refused when it is absolute or has ".." as a whole path component, with either kind of
// slash. Thus "images-mdpi/../../x.png" is refused, while "...png" passes because its dots are
// just part of a file name.
TEST_F(CommonTest, PictureNamesThatLeaveTheTreeAreRefusedWithOneLogLine) {
    struct Case {
        std::string name;
        bool refused;
    } cases[] = {
        {"dia_baloon_1_en.png", false},    {"note/dia_baloon_1_en.png", false},
        {"../../../etc/passwd", true},     {"/etc/passwd", true},
        {"images-mdpi/../../x.png", true}, {"..", true},
        {"a\\..\\..\\x.png", true},        {"...png", false},
    };
    engine::Language::setOverride(engine::Language::Other);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Common::resetCachesForTests();
        resources_.write("plistfile/en/LocalizeText.plist",
                         dictionaryPlist("dia_baloon_1", c.name));
        // Each case rewrites the same path, so a cached copy of the file would bring back the
        // previous case's name.
        engine::FileUtils::instance().purgeCache();
        LogCapture log;
        const std::string& picture = Common::getLocalPicture("dia_baloon_1");
        Common::getLocalPicture("dia_baloon_1");  // asked again: no second line
        // A refused name comes back as empty text, not as a shortened or repaired path.
        EXPECT_EQ(picture, c.refused ? "" : c.name);
        EXPECT_EQ(log.count("outside the resource tree"), c.refused ? 1u : 0u);
        EXPECT_EQ(Common::getLocalString("dia_baloon_1"), c.name);  // the text itself is kept
    }
}

// A bad entry in the dictionary reads as absent, but a bad entry in the array leaves an empty
// string in its place. So "three" stays at index 2 and the help texts keep their numbering.
TEST_F(CommonTest, EntriesThatAreNotTextAreLeftOutAndNamed) {
    engine::Language::setOverride(engine::Language::Other);
    resources_.write("plistfile/en/LocalizeText.plist",
                     "<plist><dict><key>noteNameLbl1</key><array><string>x</string></array>"
                     "<key>page2NameLbl</key><dict/><key>page3NameLbl</key><string>Ok</string>"
                     "</dict></plist>");
    resources_.write("plistfile/en/HelpText.plist",
                     "<plist><array><string>one</string><dict/><string>three</string></array>"
                     "</plist>");
    LogCapture log;
    EXPECT_EQ(Common::getLocalString("noteNameLbl1"), "");
    EXPECT_EQ(Common::getLocalString("page3NameLbl"), "Ok");
    EXPECT_EQ(Common::getLocalArrayHelp(), (std::vector<std::string>{"one", "", "three"}));
    // The whole dictionary is checked at the first lookup, which is why page2NameLbl is reported
    // though nobody asks for it. The help table's line comes last because that table is read
    // later.
    EXPECT_EQ(loggedLines(log),
              (std::vector<std::string>{
                  "Sunnyward: LocalizeText.plist: entry \"noteNameLbl1\" is an array, expected a "
                  "string; left out",
                  "Sunnyward: LocalizeText.plist: entry \"page2NameLbl\" is a dictionary, "
                  "expected a string; left out",
                  "Sunnyward: HelpText.plist: entry 1 is a dictionary, expected a string; left "
                  "out"}));
}

// White is the useful test colour: tinting multiplies, so 255 in each channel comes out as the
// tint itself, 211, with alpha left at 255.
TEST_F(CommonTest, GreyedCopyOfAWhitePictureDrawsAs211) {
    resources_.write("images-mdpi/button/white_button.png", kWhitePng);
    engine::Sprite* grey = Common::setGrayFromSpriteImage("white_button.png");
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->pictureName(), "white_button.png");

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(grey);
    director().runWithScene(scene);
    // Nothing is drawn until a frame runs, so the renderer has no call to inspect before this.
    stepFrames(1);
    const auto calls = renderer().callsNamed("white_button.png");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].color, (engine::Color4B{211, 211, 211, 255}));
}

// Callers get a usable sprite without a texture rather than null, so they can add it to a scene
// without a check.
TEST_F(CommonTest, GreyedCopyOfAMissingPictureIsAnEmptySprite) {
    engine::Sprite* grey = Common::setGrayFromSpriteImage("no_such_picture.png");
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->getTexture(), nullptr);
}

}  // namespace
