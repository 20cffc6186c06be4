/*
 * Tests file lookup, property list reading and the settings store against real files in a
 * temporary directory. The FilesTest fixture makes that directory the resource root of the shared
 * FileUtils, and SettingsTest builds on it by pointing the shared SettingsStore at a settings.json
 * there. Calling setFilePath again makes the store forget its values and read the file anew, which
 * is how the tests imitate a restart. Failures are judged by the returned value, the log lines and
 * the bytes left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/AppIdentity.h"

using namespace engine;

namespace {

// Reads past FileUtils and the store, so the tests compare what is really on disk. A file that
// cannot be opened gives an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The instance is shared by the whole process, so the state of an earlier test goes before
        // the new root is set.
        FileUtils::instance().reset();
        FileUtils::instance().setResourceRoot(dir_.path());
    }
    void TearDown() override { FileUtils::instance().reset(); }
    TempDir dir_;
};

TEST_F(FilesTest, SearchPathsAreTriedInOrderAndTheFirstHitWins) {
    dir_.write("images-hdpi/a.png", "hdpi");
    dir_.write("images-mdpi/a.png", "mdpi");
    dir_.write("images-mdpi/b.png", "mdpi-b");
    dir_.write("c.txt", "root");
    dir_.write("plistfile/jp/Text.plist", "jp");
    FileUtils& fu = FileUtils::instance();
    // The missing folder comes first to show that it is passed over. a.png lies in both image
    // folders and b.png only in the second.
    fu.setSearchPaths({"missing-dir", "images-hdpi", "images-mdpi", "plistfile"});
    EXPECT_EQ(fu.getFileData("a.png").value_or(""), "hdpi");
    EXPECT_EQ(fu.getFileData("b.png").value_or(""), "mdpi-b");
    // c.txt lies in none of the listed folders, so the root itself is searched too.
    EXPECT_EQ(fu.getFileData("c.txt").value_or(""), "root");
    EXPECT_EQ(fu.getFileData("jp/Text.plist").value_or(""), "jp");
    EXPECT_EQ(fu.fullPathForFilename("nope.png"), "");
    EXPECT_FALSE(fu.getFileData("nope.png"));
    EXPECT_FALSE(fu.isFileExist("images-mdpi"));  // directories are not files
    fu.setSearchPaths({"images-mdpi", "images-hdpi"});
    // Only the order changed; an answer found under the old order must not be reused.
    EXPECT_EQ(fu.getFileData("a.png").value_or(""), "mdpi");
    EXPECT_EQ(fu.fullPathForFilename(dir_.file("c.txt")), dir_.file("c.txt"));
}

TEST_F(FilesTest, FileAddedLaterIsFound) {
    FileUtils& fu = FileUtils::instance();
    EXPECT_EQ(fu.fullPathForFilename("late.txt"), "");
    dir_.write("late.txt", "x");
    // The miss above must not be remembered, or the new file would stay invisible.
    EXPECT_NE(fu.fullPathForFilename("late.txt"), "");
}

TEST_F(FilesTest, WritablePathFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir_.file("xdg").c_str(), 1);
    FileUtils::instance().reset();
    std::string path = FileUtils::instance().getWritablePath();
    EXPECT_EQ(path, dir_.file("xdg") + "/" + AppIdentity::current().dataFolder + "/");
    // Asking for the path also creates the folder, including the xdg directory above it.
    EXPECT_TRUE(std::filesystem::is_directory(path));
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

// Holds the cases checked below: numbers, booleans, an escaped ampersand, nested containers,
// self-closing empty ones and an empty string.
const char* kGoodPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>patterns</key>
    <array>
        <dict>
            <key>id</key><integer>3</integer>
            <key>weight</key><real>0.25</real>
            <key>cold</key><true/>
            <key>rash</key><false/>
            <key>name</key><string>Kaze &amp; netsu</string>
            <key>list</key><array><string>1</string><integer>2</integer><array/></array>
        </dict>
    </array>
    <key>empty</key><dict/>
    <key>text</key><string></string>
</dict>
</plist>)";

TEST_F(FilesTest, PlistReadsNestedDictionariesAndArraysWithScalarsAsText) {
    dir_.write("good.plist", kGoodPlist);
    auto root = PropertyList::readFile("good.plist");
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->isDict());
    const PlistValue* patterns = root->find("patterns");
    ASSERT_NE(patterns, nullptr);
    ASSERT_TRUE(patterns->isArray());
    const PlistValue& p = patterns->asArray().at(0);
    // Scalars keep their text, so the caller does any number parsing; the true and false elements
    // become those words.
    EXPECT_EQ(p.find("id")->asString(), "3");
    EXPECT_EQ(p.find("weight")->asString(), "0.25");
    EXPECT_EQ(p.find("cold")->asString(), "true");
    EXPECT_EQ(p.find("rash")->asString(), "false");
    EXPECT_EQ(p.find("name")->asString(), "Kaze & netsu");
    const auto& list = p.find("list")->asArray();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].asString(), "2");
    EXPECT_TRUE(list[2].isArray());
    EXPECT_TRUE(root->find("empty")->isDict());
    EXPECT_EQ(root->find("text")->asString(), "");
    // Asking for the wrong kind is harmless.
    EXPECT_TRUE(root->asArray().empty());
    EXPECT_EQ(root->find("nope"), nullptr);
    // Looking for a key in a string gives null, just as in a dictionary that lacks the key.
    EXPECT_EQ(list[0].find("x"), nullptr);
}

TEST_F(FilesTest, BrokenOrMissingPlistYieldsNothingAndOneLogLine) {
    const char* broken[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key><string>x</string>",      // cut short
        "<plist><dict><key>a</key></dict></plist>",         // key without value
        "<plist><dict><string>x</string></dict></plist>",   // value without key
        "<plist><dict><key>a</key><blob/></dict></plist>",  // unknown element
        "<plist></plist>",                                  // empty
    };
    int i = 0;
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        std::string name = "broken" + std::to_string(i++) + ".plist";
        dir_.write(name, text);
        // Made anew in each round, so the count covers a single read.
        LogCapture log;
        EXPECT_FALSE(PropertyList::readFile(name));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    LogCapture log;
    EXPECT_FALSE(PropertyList::readFile("missing.plist"));
    EXPECT_EQ(log.count("missing.plist"), 1u);
}

TEST_F(FilesTest, DeeplyNestedPlistIsRefusedNotRecursedForever) {
    std::string text = "<plist>";
    // Without a depth limit, a reader that makes one nested call per level could exhaust the stack
    // on 10000 levels.
    for (int i = 0; i < 10000; ++i) {
        text += "<array>";
    }
    for (int i = 0; i < 10000; ++i) {
        text += "</array>";
    }
    text += "</plist>";
    dir_.write("deep.plist", text);
    LogCapture log;
    EXPECT_FALSE(PropertyList::readFile("deep.plist"));
}

class SettingsTest : public FilesTest {
  protected:
    void SetUp() override {
        FilesTest::SetUp();
        path_ = dir_.file("settings.json");
        // Also drops whatever values the previous test left in the shared store.
        store().setFilePath(path_);
    }
    void TearDown() override {
        // Moves the store off this test's file before the fixture and its directory go away.
        store().setFilePath("");
        FilesTest::TearDown();
    }
    SettingsStore& store() { return SettingsStore::instance(); }
    std::string path_;
};

TEST_F(SettingsTest, TypedValuesSurviveAFlushAndReload) {
    store().setFloat("bgmVolume", 0.35f);
    store().setInt("count", -12);
    store().setBool("flag", true);
    // The quotes and the newline need escaping in the file to come back unchanged.
    store().setString("name", "sunny \"ward\"\n");
    ASSERT_TRUE(store().flush());
    store().setFilePath(path_);  // forget and read again
    EXPECT_FLOAT_EQ(store().getFloat("bgmVolume", 1), 0.35f);
    EXPECT_EQ(store().getInt("count"), -12);
    EXPECT_TRUE(store().getBool("flag"));
    EXPECT_EQ(store().getString("name"), "sunny \"ward\"\n");
    EXPECT_EQ(store().getFloat("seVolume", 0.5f), 0.5f);
    EXPECT_EQ(store().getInt("name", 7), 7);  // not a number: the default
    EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
}

TEST_F(SettingsTest, NothingIsWrittenBeforeFlush) {
    store().setInt("a", 1);
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(SettingsTest, CorruptFileIsReadAsEmptyAndKeptUntilTheNextFlush) {
    dir_.write("settings.json", "{\"bgmVolume\": \"0.5\", broken");
    LogCapture log;
    store().setFilePath(path_);
    // The setting is readable inside the broken text, yet nothing of it is used: the default 1
    // comes back, not 0.5.
    EXPECT_EQ(store().getFloat("bgmVolume", 1), 1);
    EXPECT_EQ(log.count("corrupt"), 1u);
    store().setFloat("seVolume", 0.25f);
    // Setting a value changes memory only, so the broken text stays on disk until flush replaces
    // it.
    EXPECT_EQ(readAll(path_), "{\"bgmVolume\": \"0.5\", broken");
    ASSERT_TRUE(store().flush());
    store().setFilePath(path_);
    EXPECT_EQ(store().getFloat("seVolume"), 0.25f);
}

TEST_F(SettingsTest, FailedWriteLeavesTheOldFileIntact) {
    store().setInt("v", 1);
    ASSERT_TRUE(store().flush());
    std::string before = readAll(path_);
    // A directory where the temporary file must go makes the write fail.
    std::filesystem::create_directory(path_ + ".tmp");
    store().setInt("v", 2);
    LogCapture log;
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(readAll(path_), before);
    std::filesystem::remove(path_ + ".tmp");
    // The failed flush kept the value 2 in memory, so once the obstacle is gone a second flush
    // writes it without another setInt.
    EXPECT_TRUE(store().flush());
    store().setFilePath(path_);
    EXPECT_EQ(store().getInt("v"), 2);
}

TEST_F(SettingsTest, UnwritableDirectoryFailsCleanly) {
    // The parent folders do not exist, and flush does not create them.
    store().setFilePath(dir_.file("no/such/dir/settings.json"));
    store().setInt("v", 1);
    LogCapture log;
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SettingsTest, FilesThatCannotBeUsedGiveDefaultsAndOneLogLine) {
    std::string nested;
    // Builds 40 objects inside one another. The text is well-formed JSON, so only its depth can
    // get it refused.
    for (int i = 0; i < 40; ++i) {
        nested += "{\"a\":";
    }
    nested += "\"0.5\"" + std::string(40, '}');
    // The logged text tells the reasons apart. The first case is 1048576 open brackets, yet its
    // size is reported and not its depth. The second is valid JSON whose 65536 spaces plus the
    // setting put it just over the limit.
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    } cases[] = {
        {"oversized", std::string(1 << 20, '['), "larger than 65536 bytes"},
        {"just over the limit", "{\"bgmVolume\": \"0.5\"" + std::string(64 * 1024, ' ') + "}",
         "larger than 65536 bytes"},
        {"deeply nested", nested, "nested too deeply"},
        {"invalid text", "{\"bgmVolume\": \"0.5\xff\xfe\"}", "corrupt"},
        {"not an object", "[\"0.5\"]", "corrupt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir_.write("settings.json", c.text);
        LogCapture log;
        store().setFilePath(path_);
        EXPECT_EQ(store().getFloat("bgmVolume", 1), 1);
        // This is the outermost key of the nested case; nothing may remain from a partly read
        // file.
        EXPECT_FALSE(store().hasKey("a"));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count(c.logged), 1u) << log.lines()[0].message;
        EXPECT_EQ(readAll(path_), c.text);  // kept until the next flush
    }
}

TEST_F(SettingsTest, ValueThatIsNotTextFailsTheWriteAndKeepsTheOldFile) {
    store().setString("name", "sunny");
    ASSERT_TRUE(store().flush());
    std::string before = readAll(path_);
    // The bytes 0xff and 0xfe never occur in UTF-8, so this value cannot be stored as JSON text.
    store().setString("name", "bad \xff\xfe bytes");
    LogCapture log;
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(readAll(path_), before);
    EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
    // Replacing the value is enough; the earlier failure does not block later writes.
    store().setString("name", "fine");
    EXPECT_TRUE(store().flush());
}

TEST_F(SettingsTest, LinkPlantedAtTheTemporaryNameIsNeverWrittenThrough) {
    struct Case {
        const char* name;
        bool plantedBeforeStart;  // else between reading and writing
    } cases[] = {{"left from before the start", true}, {"planted after the start", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir_.write("victim.txt", "precious");
        // Clears the settings file and any link from the previous round, since creating a link
        // over an existing name fails.
        std::filesystem::remove(path_);
        std::filesystem::remove(path_ + ".tmp");
        auto plant = [&] {
            // A plain open for writing at the temporary name would follow this link and overwrite
            // victim.txt.
            std::filesystem::create_symlink(dir_.file("victim.txt"), path_ + ".tmp");
        };
        if (c.plantedBeforeStart) {
            plant();
        }
        // The link is created either before this call or after the setInt below, so one round
        // meets it at the start and the other at the flush.
        store().setFilePath(path_);
        store().setInt("v", 3);
        if (!c.plantedBeforeStart) {
            plant();
        }
        EXPECT_TRUE(store().flush());
        EXPECT_EQ(readAll(dir_.file("victim.txt")), "precious");
        EXPECT_FALSE(std::filesystem::is_symlink(path_));
        // symlink_status looks at the link itself, so even a link whose target is gone would be
        // noticed.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path_ + ".tmp")));
        store().setFilePath(path_);
        EXPECT_EQ(store().getInt("v"), 3);
    }
}

TEST_F(SettingsTest, StaleTemporaryFileIsRemovedAtStart) {
    // Imitates a run that stopped halfway through writing.
    dir_.write("settings.json.tmp", "{\"half\": \"writ");
    store().setFilePath(path_);
    // The half-written text is not taken for settings: with no settings.json present, the default
    // 9 comes back.
    EXPECT_EQ(store().getInt("v", 9), 9);
    EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
}

}  // namespace
