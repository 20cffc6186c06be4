// Checks the data files the game ships: every complaint is described so that
// the game can show and treat it, and every disease pattern can be cured by
// the game's own treatment rules, so no child is stuck with a patient that
// can never be cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "DataTestSupport.h"
#include "data/DiseaseRow.h"
#include "data/PlistNumber.h"
#include "data/SickPattern.h"
#include "engine/io/PropertyList.h"

namespace {

// Indexes into DiseaseRow::columns. The order must match the column order of the file, from kId at
// 0 to kMouth at 9. The enum is unscoped so that its names work directly as array indexes.
enum Column { kId, kFace, kNote1, kNote2, kTreat, kTemperature, kScene, kArea, kXray, kMouth };

// The values of the scene column, compared directly with the numbers in the file.
constexpr int kSceneRoom = 1, kSceneEyes = 2, kSceneMouth = 3, kSceneBody = 4, kSceneLeftArm = 5,
              kSceneRightArm = 6;
// The values of the treatment column. They count up from kMedicine = 1 to kTweezer = 12, so a name
// inserted in the middle would shift all the later ones away from the numbers in the file.
enum Tool {
    kMedicine = 1,
    kAntiseptic,
    kToilet,
    kEyeDrops,
    kIceBag,
    kToothBrush,
    kRash,
    kGauze,
    kInsect,
    kBandage,
    kPlaster,
    kTweezer
};

// The scene and treatment numbers that a complaint's row must carry.
struct Expected {
    int scene;
    int tool;
};

// Where each complaint is found and the tool that the treatment code cures it with.
const std::map<int, Expected> kComplaints = {
    {1, {kSceneRoom, kMedicine}},     {2, {kSceneBody, kAntiseptic}},
    {3, {kSceneBody, kAntiseptic}},   {4, {kSceneBody, kToilet}},
    {5, {kSceneEyes, kEyeDrops}},     {6, {kSceneEyes, kEyeDrops}},
    {7, {kSceneRoom, kIceBag}},       {8, {kSceneMouth, kToothBrush}},
    {9, {kSceneBody, kAntiseptic}},   {10, {kSceneLeftArm, kBandage}},
    {11, {kSceneLeftArm, kBandage}},  {12, {kSceneRightArm, kBandage}},
    {13, {kSceneRightArm, kBandage}}, {14, {kSceneLeftArm, kPlaster}},
    {15, {kSceneRightArm, kPlaster}}, {16, {kSceneRoom, kRash}},
    {17, {kSceneRoom, kIceBag}},      {18, {kSceneRoom, kGauze}},
    {19, {kSceneRightArm, kIceBag}},  {20, {kSceneLeftArm, kIceBag}},
    {21, {kSceneLeftArm, kIceBag}},   {22, {kSceneLeftArm, kIceBag}},
    {23, {kSceneRightArm, kIceBag}},  {24, {kSceneRightArm, kIceBag}},
    {25, {kSceneLeftArm, kTweezer}},  {26, {kSceneRightArm, kTweezer}},
    {27, {kSceneLeftArm, kInsect}},   {28, {kSceneLeftArm, kInsect}},
    {29, {kSceneRightArm, kInsect}},  {30, {kSceneRightArm, kInsect}},
};

// Germs of the gut and constipation sit in the lower body view (area 1),
// germs of the stomach and the lungs in the upper one (area 2).
const std::map<int, int> kBodyArea = {{2, 1}, {3, 2}, {4, 1}, {9, 2}};

// Loads the shipped disease rows and patterns afresh for every test, so a test may change rows
// without affecting another.
class ShippedDataTest : public datatest::DataTest {
  protected:
    // The shipped resources have to be selected first, because the two readAll() calls name their
    // files without a directory.
    void SetUp() override {
        datatest::useShippedResources();
        for (const auto& row : DiseaseRow::readAll("diseaselist.plist")) {
            // Rows are collected per id instead of overwriting each other, so a duplicated id
            // shows up as a list of two.
            rows[row.columns[kId]].push_back(row);
        }
        patterns = SickPattern::readAll("sickpattern.plist");
    }

    // Gives 0 for a file that cannot be read or whose root is not an array, so callers see a wrong
    // count instead of dereferencing an empty result.
    static size_t arraySize(const std::string& name) {
        const auto file = engine::PropertyList::readFile(name);
        return file && file->isArray() ? file->asArray().size() : 0;
    }

    // Disease id to all rows that carry it.
    std::map<int, std::vector<DiseaseRow>> rows;
    // One entry per pattern in the file, so an index here is the pattern number in failure
    // messages. An entry without a value is a pattern that could not be read.
    std::vector<std::optional<SickPattern>> patterns;
};

TEST_F(ShippedDataTest, EveryComplaintHasOneRowThatShowsAndTreatsIt) {
    // Together with the loop over the thirty complaints below, this count rules out rows with an
    // id that kComplaints does not know.
    EXPECT_EQ(rows.size(), 30u);
    for (const auto& [id, expected] : kComplaints) {
        // rows[id] inserts an empty list for a missing id, so the test must stop here before [0]
        // reads from it.
        ASSERT_EQ(rows[id].size(), 1u) << "disease " << id;
        const int* c = rows[id][0].columns;
        // Patterns name their diseases as text, so the row's id must be spelled in plain decimal:
        // "07" would fail here.
        EXPECT_EQ(rows[id][0].idText, std::to_string(id));
        EXPECT_EQ(c[kScene], expected.scene) << "disease " << id;
        EXPECT_EQ(c[kTreat], expected.tool) << "disease " << id;
        // Only 14 and 15, the two complaints cured with the plaster, have an x-ray.
        EXPECT_EQ(c[kXray], id == 14 || id == 15 ? 1 : 0) << "disease " << id;
        const auto area = kBodyArea.find(id);
        // Complaints that kBodyArea does not list must have area 0.
        EXPECT_EQ(c[kArea], area == kBodyArea.end() ? 0 : area->second) << "disease " << id;
        const int t = c[kTemperature];
        // Allowed are 40, 80 and anything from 60 to 79: 72 passes, while 59 and 81 fail.
        EXPECT_TRUE(t == 40 || t == 80 || (t >= 60 && t <= 79)) << "disease " << id;
        // Reads as "if the id is 7, the temperature is 80"; for other ids the first half is
        // already true.
        EXPECT_TRUE(id != 7 || t == 80) << "the feverish cold shows a fever";
        EXPECT_TRUE(c[kFace] >= 1 && c[kFace] <= 4) << "disease " << id;
        EXPECT_TRUE(c[kMouth] == 1 || c[kMouth] == 2) << "disease " << id;
        for (int note : {c[kNote1], c[kNote2]}) {
            EXPECT_TRUE(note >= 0 && note <= 6) << "disease " << id;
        }
    }
}

// Why a pattern could not be cured, or "" when it can.
std::string curabilityProblem(const SickPattern& pattern,
                              const std::map<int, std::vector<DiseaseRow>>& rows) {
    // The checks run in a fixed order and the first one that fails gives the answer. Five
    // complaints with two on one arm are therefore reported only as too many.
    const auto& ids = pattern.diseaseIds;
    if (ids.empty() || ids.size() > 4) {
        return "one to four complaints";
    }
    std::set<int> diseases;
    // Complaints per scene number. Reading a scene that was never counted gives 0, so the arm
    // check below needs no lookup first.
    std::map<int, int> perScene;
    for (const auto& text : ids) {
        const auto id = parsePlistInt(text);
        // The order matters: the id must have parsed before it is looked up, and it is inserted
        // only once it is known. For "1", "1" the second insert reports that 1 is already there,
        // which makes it a repeat.
        if (!id || rows.count(*id) == 0 || !diseases.insert(*id).second) {
            return "id " + text + " unknown or repeated";
        }
        // The check above has found the id in rows, so at() cannot throw here.
        ++perScene[rows.at(*id)[0].columns[kScene]];
    }
    // The arm view shows one injury per arm: the last matching complaint wins.
    if (perScene[kSceneLeftArm] > 1 || perScene[kSceneRightArm] > 1) {
        return "two complaints on one arm";
    }
    // The eye view shows either red eyes or a stye.
    if (diseases.count(5) && diseases.count(6)) {
        return "red eyes and a stye";
    }
    // The ice bag cures the bump first and then finds no head condition for the fever.
    if (diseases.count(7) && diseases.count(17)) {
        return "feverish cold and a bump";
    }
    return "";
}

TEST_F(ShippedDataTest, EveryPatternCanBeCured) {
    ASSERT_GE(patterns.size(), 30u);
    // Advice texts are numbered from 1, so the table's size is also the highest valid id. The
    // Japanese table can stand for the others because LocalisedTextTest holds them to the same
    // size.
    const size_t advice = arraySize("plistfile/jp/ResultText.plist");
    for (size_t index = 0; index < patterns.size(); ++index) {
        // Has to be an ASSERT, since the next line dereferences the entry.
        ASSERT_TRUE(patterns[index].has_value()) << "pattern " << index;
        const SickPattern& pattern = *patterns[index];
        EXPECT_EQ(curabilityProblem(pattern, rows), "") << "pattern " << index;
        EXPECT_TRUE(pattern.adviceImgId >= 1 && pattern.adviceImgId <= 12) << "pattern " << index;
        EXPECT_GE(pattern.adviceTxtId, 1) << "pattern " << index;
        EXPECT_LE(static_cast<size_t>(pattern.adviceTxtId), advice) << "pattern " << index;
    }
}

TEST_F(ShippedDataTest, CurabilityRulesCatchTheStuckPatterns) {
    // The two advice ids are fillers; curabilityProblem() looks only at the disease ids.
    const auto problem = [&](std::initializer_list<std::string> ids) {
        return curabilityProblem(SickPattern{ids, 1, 1}, rows);
    };
    EXPECT_EQ(problem({"10", "27"}), "two complaints on one arm");
    EXPECT_EQ(problem({"15", "19"}), "two complaints on one arm");
    EXPECT_EQ(problem({"5", "6"}), "red eyes and a stye");
    // Listed the other way round from the rule, to show that the order of the ids does not matter.
    EXPECT_EQ(problem({"17", "7"}), "feverish cold and a bump");
    EXPECT_EQ(problem({"1", "2", "5", "8", "10"}), "one to four complaints");
    EXPECT_EQ(problem({"1", "1"}), "id 1 unknown or repeated");
    EXPECT_EQ(problem({"31"}), "id 31 unknown or repeated");
    // Four complaints are the upper limit. 10 and 12 sit on different arms, and 7 and 16 may share
    // the room scene, because only the arm scenes are limited to one complaint.
    EXPECT_EQ(problem({"10", "12", "7", "16"}), "");
}

TEST_F(ShippedDataTest, EveryComplaintAppearsInSomePattern) {
    std::set<std::string> used;
    for (const auto& pattern : patterns) {
        // Unreadable entries are passed over here; EveryPatternCanBeCured is the test that fails
        // on them.
        if (pattern) {
            used.insert(pattern->diseaseIds.begin(), pattern->diseaseIds.end());
        }
    }
    for (int id = 1; id <= 30; ++id) {
        // Compares text with text, so a pattern id with a leading zero would not count as a use.
        EXPECT_TRUE(used.count(std::to_string(id))) << "disease " << id;
    }
}

// The parameter is the name of a language directory under "plistfile".
class LocalisedTextTest : public ShippedDataTest,
                          public ::testing::WithParamInterface<const char*> {
  protected:
    // For "en" and "HelpText.plist" this gives "plistfile/en/HelpText.plist".
    std::string file(const char* name) const {
        return std::string("plistfile/") + GetParam() + "/" + name;
    }
};

TEST_P(LocalisedTextTest, TablesHoldEveryTextTheGameAsksFor) {
    EXPECT_EQ(arraySize(file("HelpText.plist")), 13u);
    // A pattern's advice text id is used for every language, so a shorter table would leave some
    // ids without a text.
    EXPECT_EQ(arraySize(file("ResultText.plist")), arraySize("plistfile/jp/ResultText.plist"));
    for (const char* table : {"HelpText.plist", "ResultText.plist"}) {
        const auto texts = engine::PropertyList::readFile(file(table));
        ASSERT_TRUE(texts && texts->isArray()) << table;
        for (const auto& text : texts->asArray()) {
            EXPECT_TRUE(text.isString() && !text.asString().empty()) << table;
        }
    }
    const auto local = engine::PropertyList::readFile(file("LocalizeText.plist"));
    ASSERT_TRUE(local && local->isDict());
    const auto& dict = local->asDict();
    // Each picture key must map to its own name plus the language: for "en", "dia_baloon_1" gives
    // "dia_baloon_1_en.png".
    const std::string suffix = std::string("_") + GetParam() + ".png";
    for (const char* picture : {"dia_examitem2_1", "dia_examitem2_2", "dia_baloon_1"}) {
        // Stops before at(), which would throw for a missing key.
        ASSERT_TRUE(dict.count(picture)) << picture;
        EXPECT_EQ(dict.at(picture).asString(), picture + suffix);
    }
    for (const char* label :
         {"noteNameLbl1", "noteNameLbl2", "noteNameLbl3", "noteNameLbl4", "noteNameLbl5",
          "noteNameLbl6", "page2NameLbl", "page3NameLbl", "page4NameLbl", "page3TitleLbl"}) {
        ASSERT_TRUE(dict.count(label)) << label;
        EXPECT_FALSE(dict.at(label).asString().empty()) << label;
    }
}

TEST_F(ShippedDataTest, LocalisedTablesLiveOnlyInTheLanguageDirectories) {
    // The language directory is searched last, so a copy in "plistfile"
    // itself would win for every language.
    for (const char* table : {"LocalizeText.plist", "HelpText.plist", "ResultText.plist"}) {
        // Looks at the path itself instead of going through the resource search, which could also
        // find the copy in a language directory.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(SUNNYWARD_SOURCE_RESOURCES) /
                                             "plistfile" / table))
            << table;
    }
}

// A new language is covered by adding its directory name here.
INSTANTIATE_TEST_SUITE_P(Languages, LocalisedTextTest, ::testing::Values("jp", "en"));

}  // namespace
