/*
 * Checks how ConditionDataManager draws one pattern and turns its disease ids into condition
 * records. A test writes plist files into a temporary directory, calls draw(), and compares the
 * resulting ids, advice numbers and log lines. The files have to be written before draw(), because
 * initList() does the drawing. The fixed pattern index and the random seed are static state shared
 * between tests, so the fixture resets both afterwards. DamagedDataTest sends malformed or missing
 * files through the same path and expects the good entries to survive.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "LogCapture.h"
#include "data/ConditionDataManager.h"
#include "engine/platform/Random.h"

namespace {

using datatest::diseaseRow;
using datatest::patternEntry;
using datatest::plist;

// Keeps the order of the manager's list, so comparing the result checks the order of the records
// as well as their ids.
std::vector<int> diseaseIds(const ConditionDataManager& manager) {
    std::vector<int> ids;
    for (const auto& condition : manager.getAllList()) {
        ids.push_back(condition->getDiseaseId());
    }
    return ids;
}

// Rows for diseases 1, 5, 7 and 8, in that file order.
std::string fourRows() {
    // The ten numbers are the columns in file order: disease id, face, first and second note item,
    // treatment, temperature, scene, area, x-ray, mouth. Row {8, 1, 6, 0, 6, 62, 3, 0, 0, 1} is
    // thus disease 8 with temperature 62 in scene 3.
    return plist("<array>" + diseaseRow({1, 1, 1, 5, 1, 72, 1, 0, 0, 2}) +
                 diseaseRow({5, 1, 4, 0, 4, 65, 2, 0, 0, 1}) +
                 diseaseRow({7, 4, 1, 2, 5, 80, 1, 0, 0, 1}) +
                 diseaseRow({8, 1, 6, 0, 6, 62, 3, 0, 0, 1}) + "</array>");
}

// Gives each test its own resource directory holding the four good disease rows. The pattern file
// is left to the test, through writePatterns().
class PatternDrawTest : public datatest::DataTest {
  protected:
    // Tests that need other rows overwrite this file before they call draw().
    void SetUp() override { dir.write(ConditionDataManager::kDiseaseFile, fourRows()); }
    // The fixed index and the seed are set through static calls and outlive the fixture. Left in
    // place, they would decide which pattern a later test in the same process draws.
    void TearDown() override {
        ConditionDataManager::setFixedPatternIndex(-1);
        engine::Random::unseedSecure();
        datatest::DataTest::TearDown();
    }
    void writePatterns(const std::string& entries) const {
        dir.write(ConditionDataManager::kPatternFile, plist("<array>" + entries + "</array>"));
    }
    // Makes a new manager on every call, as a new visit would, so files rewritten between two
    // calls take effect in the second one.
    ConditionDataManager* draw() {
        ConditionDataManager* manager = ConditionDataManager::create();
        manager->initList();
        return manager;
    }

    datatest::TempResourceDir dir;
};

TEST_F(PatternDrawTest, BuildsRecordsInDiseaseFileOrderWithAdvice) {
    // The pattern names 8, 1, 7 but the rows stand in the file as 1, 5, 7, 8, so the expected list
    // is 1, 7, 8: the file decides the order, not the pattern.
    writePatterns(patternEntry({"8", "1", "7"}, 2, 6));
    ConditionDataManager* manager = draw();
    EXPECT_EQ(diseaseIds(*manager), (std::vector<int>{1, 7, 8}));
    EXPECT_EQ(manager->getAdviceImgId(), 2);
    EXPECT_EQ(manager->getAdviceTxtId(), 6);
    // Disease 1 comes first in file order, so the getters below read back its row {1, 1, 1, 5, 1,
    // 72, 1, 0, 0, 2}.
    const ConditionData& cold = *manager->getAllList()[0];
    EXPECT_EQ(cold.getFaceId(), 1);
    EXPECT_EQ(cold.getNote1Id(), 1);
    EXPECT_EQ(cold.getNote2Id(), 5);
    EXPECT_EQ(cold.getTreatId(), 1);
    EXPECT_EQ(cold.getTemperature(), 72);
    EXPECT_EQ(cold.getSceneId(), 1);
    EXPECT_EQ(cold.getAreaId(), 0);
    EXPECT_EQ(cold.getXrayId(), 0);
    EXPECT_EQ(cold.getMouthId(), 2);
    EXPECT_FALSE(cold.getClearFlag());
}

TEST_F(PatternDrawTest, UnknownIdsGiveNothingAndRepeatsGiveOneRecordPerRow) {
    // The repeated 5 matches one row and gives one record; 99 matches no row and gives none.
    writePatterns(patternEntry({"5", "5", "99"}, 1, 1));
    EXPECT_EQ(diseaseIds(*draw()), (std::vector<int>{5}));
    writePatterns(patternEntry({"99"}, 1, 1));
    ConditionDataManager* empty = draw();
    EXPECT_TRUE(empty->getAllList().empty());
    // With no record there is nothing left to cure, so an empty list counts as cleared.
    EXPECT_TRUE(empty->gameClearJudge());
}

TEST_F(PatternDrawTest, InitListDrawsOnlyOnce) {
    writePatterns(patternEntry({"1"}, 1, 1));
    ConditionDataManager* manager = draw();
    // A second draw would now give disease 8, so a list that still holds 1 proves that initList()
    // left it alone.
    writePatterns(patternEntry({"8"}, 1, 1));
    manager->initList();
    EXPECT_EQ(diseaseIds(*manager), (std::vector<int>{1}));
    manager->clearAll();
    manager->initList();  // an emptied list is still a list
    EXPECT_TRUE(manager->getAllList().empty());
}

TEST_F(PatternDrawTest, RandomDrawTakesValueModuloPatternCount) {
    // Each pattern holds a single, different id, so the id that comes out tells which pattern
    // index was drawn.
    writePatterns(patternEntry({"1"}, 1, 1) + patternEntry({"5"}, 1, 1) +
                  patternEntry({"7"}, 1, 1) + patternEntry({"8"}, 1, 1));
    const int expected[] = {1, 5, 7, 8};
    for (uint64_t seed : {1u, 2u, 3u, 42u, 1234u}) {
        // Seeding twice with the same value lets the test read the number that the draw will get.
        // With r = 6, for example, 6 % 4 = 2 picks the third pattern, disease 7. This holds only
        // while the draw uses the first number after seeding.
        engine::Random::seedSecure(seed);
        const uint32_t r = engine::Random::secure32();
        engine::Random::seedSecure(seed);
        EXPECT_EQ(diseaseIds(*draw()), (std::vector<int>{expected[r % 4]})) << "seed " << seed;
    }
}

TEST_F(PatternDrawTest, FixedIndexPicksThatPatternEveryVisit) {
    writePatterns(patternEntry({"1"}, 1, 1) + patternEntry({"5"}, 1, 1) +
                  patternEntry({"7"}, 3, 4));
    // The index counts from 0, so 2 is the third pattern, the one with advice text 4.
    ConditionDataManager::setFixedPatternIndex(2);
    for (int visit = 0; visit < 3; ++visit) {
        ConditionDataManager* manager = draw();
        EXPECT_EQ(diseaseIds(*manager), (std::vector<int>{7}));
        EXPECT_EQ(manager->getAdviceTxtId(), 4);
    }
    LogCapture log;
    ConditionDataManager::setFixedPatternIndex(3);  // past the end: drawn at random, logged
    // Which pattern comes up is left to chance here, but each one holds one known id, so the size
    // is 1 in every case.
    EXPECT_EQ(draw()->getAllList().size(), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(PatternDrawTest, RowsOutOfRangeAreLeftOutAndNamedOncePerFileLoad) {
    // The ids of the bad rows are asked for as well. A row that was wrongly accepted would then
    // show up as an extra record.
    writePatterns(patternEntry({"1", "5", "7", "8", "99", "-1", "2147483647"}, 1, 1));
    // Each row breaks the range of exactly one column, and logged is the part of the message that
    // follows the row number.
    struct Case {
        std::vector<int> row;
        const char* logged;
    } cases[] = {
        {{99, 1, 1, 0, 1, 60, 1, 0, 0, 1}, "column 0 (disease id) is 99, expected 1 to 30"},
        {{-1, 1, 1, 0, 1, 60, 1, 0, 0, 1}, "column 0 (disease id) is -1, expected 1 to 30"},
        {{2147483647, 1, 1, 0, 1, 60, 1, 0, 0, 1},
         "column 0 (disease id) is 2147483647, expected 1 to 30"},
        {{5, 9, 1, 0, 1, 60, 2, 0, 0, 1}, "column 1 (face) is 9, expected 1 to 4"},
        {{5, 1, 7, 0, 1, 60, 2, 0, 0, 1}, "column 2 (first note item) is 7, expected 0 to 6"},
        {{5, 1, 1, -1, 1, 60, 2, 0, 0, 1}, "column 3 (second note item) is -1, expected 0 to 6"},
        {{5, 1, 1, 0, 13, 60, 2, 0, 0, 1}, "column 4 (treatment) is 13, expected 1 to 12"},
        {{5, 1, 1, 0, 1, 101, 2, 0, 0, 1}, "column 5 (temperature) is 101, expected 0 to 100"},
        {{5, 1, 1, 0, 1, 60, 7, 0, 0, 1}, "column 6 (scene) is 7, expected 1 to 6"},
        {{5, 1, 1, 0, 1, 60, 4, 3, 0, 1}, "column 7 (area) is 3, expected 0 to 2"},
        {{5, 1, 1, 0, 1, 60, 2, 0, 2, 1}, "column 8 (x-ray) is 2, expected 0 to 1"},
        {{5, 1, 1, 0, 1, 60, 2, 0, 0, 0}, "column 9 (mouth) is 0, expected 1 to 2"},
    };
    // A good row goes first and takes index 0, so case i lands in row i + 1 and the first bad row
    // is reported as row 1.
    std::string rows = diseaseRow({1, 1, 1, 5, 1, 72, 1, 0, 0, 2});
    std::vector<std::string> expected;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& r = cases[i].row;
        rows += diseaseRow({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]});
        expected.push_back(std::string(ConditionDataManager::kDiseaseFile) + ": row " +
                           std::to_string(i + 1) + " left out: " + cases[i].logged);
    }
    dir.write(ConditionDataManager::kDiseaseFile, plist("<array>" + rows + "</array>"));
    // The file stays unchanged over the three visits, so only the first one may log the twelve bad
    // rows; the later ones must still leave them out, silently.
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        LogCapture log;
        EXPECT_EQ(diseaseIds(*draw()), std::vector<int>{1});
        EXPECT_EQ(log.messages(), visit == 0 ? expected : std::vector<std::string>{});
    }
    // A changed file is a new load: its problems are news again.
    dir.write(ConditionDataManager::kDiseaseFile,
              plist("<array>" + rows + diseaseRow({1, 1, 1, 0, 1, 60, 1, 0, 0, 3}) + "</array>"));
    // The rewritten file repeats the twelve bad rows and adds row 13, whose mouth value 3 is
    // outside 1 to 2, so thirteen lines are expected.
    LogCapture log;
    draw();
    EXPECT_EQ(log.lines().size(), expected.size() + 1);
}

// One pair of damaged files, with the ids and the exact number of log lines that the draw must
// still produce.
struct DamagedCase {
    const char* name;
    const char* patterns;  // body of sickpattern.plist; nullptr = no file
    const char* diseases;  // body of diseaselist.plist; nullptr = the four good rows,
                           // "" = no file at all
    std::vector<int> expectedIds;
    size_t expectedLogLines;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter. Without
// it, failures would show the struct as raw bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedDataTest : public PatternDrawTest,
                        public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedDataTest, SkipsTheDamageWithOneLogLine) {
    const DamagedCase& c = GetParam();
    // SetUp() writes no pattern file, so leaving out the write is enough for the missing-file
    // case.
    if (c.patterns != nullptr) {
        dir.write(ConditionDataManager::kPatternFile, c.patterns);
    }
    // SetUp() has already written the good rows, so here the file must be deleted. The null check
    // comes first because the pointer is dereferenced right after it.
    if (c.diseases != nullptr && *c.diseases == '\0') {
        std::filesystem::remove(dir.path() / "plistfile" / ConditionDataManager::kDiseaseFile);
    } else if (c.diseases != nullptr) {
        dir.write(ConditionDataManager::kDiseaseFile, c.diseases);
    }
    // The capture must exist before draw(), since the messages are logged while the files are
    // loaded.
    LogCapture log;
    ConditionDataManager* manager = draw();
    EXPECT_EQ(diseaseIds(*manager), c.expectedIds);
    EXPECT_EQ(log.lines().size(), c.expectedLogLines);
    for (const auto& line : log.messages()) {
        EXPECT_FALSE(line.empty());
    }
}

// One pattern with diseases 7 and 1. With a single pattern the random choice cannot matter, so the
// disease file alone decides the result.
const char* kGoodPattern =
    "<plist><array><array><array><string>7</string><string>1</string></array>"
    "<array><string>7</string><string>18</string></array></array></array></plist>";

// Where some patterns are damaged, exactly one good pattern is left, so the draw has a fixed
// result. PatternWithoutItsArrays has a bare string and an entry without advice, which makes two
// log lines, and then disease 1 from the third entry. In RowWithWordForNumber the word "hot" and
// the bare string 7 each cost one line, and no row is left.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDataTest,
    ::testing::Values(
        DamagedCase{"NoPatternFile", nullptr, nullptr, {}, 2},
        DamagedCase{"PatternFileNotXml", "<plist><array><array>", nullptr, {}, 2},
        DamagedCase{"PatternFileIsDictionary",
                    "<plist><dict><key>a</key><string>1</string></dict></plist>",
                    nullptr,
                    {},
                    2},
        DamagedCase{"PatternWithoutItsArrays",
                    "<plist><array><string>5</string>"
                    "<array><array><string>5</string></array></array>"
                    "<array><array><string>1</string></array>"
                    "<array><string>1</string><string>2</string></array></array></array></plist>",
                    nullptr,
                    {1},
                    2},
        DamagedCase{"AdviceIdNotANumber",
                    "<plist><array><array><array><string>5</string></array>"
                    "<array><string>one</string><string>2</string></array></array>"
                    "<array><array><string>8</string></array>"
                    "<array><string>2</string><string>2</string></array></array></array></plist>",
                    nullptr,
                    {8},
                    1},
        DamagedCase{"NoDiseaseFile", kGoodPattern, "", {}, 1},
        DamagedCase{"RowWithNineColumns",
                    kGoodPattern,
                    "<plist><array><array><string>1</string><string>1</string><string>1</string>"
                    "<string>5</string><string>1</string><string>72</string><string>1</string>"
                    "<string>0</string><string>0</string></array>"
                    "<array><string>7</string><string>4</string><string>1</string>"
                    "<string>2</string><string>5</string><string>80</string><string>1</string>"
                    "<string>0</string><string>0</string><string>1</string></array>"
                    "</array></plist>",
                    {7},
                    1},
        DamagedCase{"RowWithWordForNumber",
                    kGoodPattern,
                    "<plist><array><array><string>1</string><string>1</string><string>1</string>"
                    "<string>5</string><string>1</string><string>hot</string><string>1</string>"
                    "<string>0</string><string>0</string><string>2</string></array>"
                    "<string>7</string></array></plist>",
                    {},
                    2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
