/*
 * Tests how the medical note records findings and answers. setAllCheckResult marks each area that
 * holds a complaint with 3; seeAllCheckResult then turns 3 into 2 when the area is looked at, or 1
 * into 0 when nothing is there. Normal and X-ray findings are kept apart, the latter under names
 * ending in _x. The remaining tests cover the habit answers and the randomly drawn ear results.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "DataTestSupport.h"
#include "data/MedicalNoteData.h"
#include "engine/platform/Random.h"

namespace {

using datatest::Complaint;
using datatest::makeConditions;

// Every finding by the name the note dump uses.
std::map<std::string, int> findings(const MedicalNoteData& note) {
    std::map<std::string, int> all;
    const nlohmann::json dump = note.toJson();
    // The names are listed because the dump also holds answers and other values that are not
    // findings. A name absent from the dump makes at() throw, which fails the test.
    for (const char* name :
         {"nose", "mouth", "right_hand", "eye", "stomach", "guts", "left_hand", "nose_x", "mouth_x",
          "right_hand_x", "eye_x", "stomach_x", "guts_x", "left_hand_x"}) {
        all[name] = dump.at(name).get<int>();
    }
    return all;
}

// All findings 1 except the named ones.
std::map<std::string, int> expectFindings(const std::map<std::string, int>& changed) {
    // Starts from a real new note, so the defaults are not repeated here. A misspelled name in
    // changed would add an extra key and make the comparison fail instead of passing unnoticed.
    MedicalNoteData* fresh = MedicalNoteData::create();
    auto all = findings(*fresh);
    for (const auto& [name, value] : changed) {
        all[name] = value;
    }
    return all;
}

class MedicalNoteTest : public datatest::DataTest {
  protected:
    // The note comes back with its complaints marked but with no area looked at yet.
    MedicalNoteData* noteFor(const std::vector<Complaint>& complaints) {
        MedicalNoteData* note = MedicalNoteData::create();
        note->setAllCheckResult(makeConditions(complaints));
        return note;
    }
};

// The cure flag comes last here, after area and X-ray, whereas in Complaint it is the fourth
// field.
Complaint complaint(int disease, int scene, int area = 0, int xray = 0, bool cured = false) {
    Complaint c{disease, scene, 60, cured};
    c.areaId = area;
    c.xrayId = xray;
    return c;
}

TEST_F(MedicalNoteTest, StartsWithGoodAnswersAndNothingExamined) {
    MedicalNoteData* note = MedicalNoteData::create();
    const nlohmann::json dump = note->toJson();
    for (const char* answer :
         {"sleep", "moisture", "taste", "washing", "rinseMouth", "toothpaste"}) {
        EXPECT_TRUE(dump.at(answer).get<bool>()) << answer;
    }
    for (const auto& [name, value] : findings(*note)) {
        EXPECT_EQ(value, 1) << name;
    }
    // Pins the total number of entries, so adding or removing a dump entry must be matched here.
    EXPECT_EQ(dump.size(), 26u);
    EXPECT_FALSE(note->getEarPhone());
    EXPECT_EQ(note->getHeartTime(), 0);
    EXPECT_EQ(note->getHeartTimerImgNo(), 0);
}

struct CheckResultCase {
    const char* name;
    std::vector<Complaint> complaints;
    // Lists only the findings that differ from the starting value 1.
    std::map<std::string, int> changed;
};

void PrintTo(const CheckResultCase& c, std::ostream* os) {
    *os << c.name;
}

class SetAllCheckResultTest : public MedicalNoteTest,
                              public ::testing::WithParamInterface<CheckResultCase> {};

TEST_P(SetAllCheckResultTest, MarksTheAreasHoldingComplaints) {
    EXPECT_EQ(findings(*noteFor(GetParam().complaints)), expectFindings(GetParam().changed));
}

// Scenes 1, 2, 3, 5 and 6 map to nose, eye, mouth, left hand and right hand; scene 4 needs the
// area id, 1 for guts and 2 for stomach. An X-ray id of 1 moves a finding to the X-ray value, but
// for the arms it marks both: disease 14 in scene 5 sets left_hand and left_hand_x to 3. A scene,
// area or X-ray id outside these marks nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetAllCheckResultTest,
    ::testing::Values(
        CheckResultCase{"ColdAndBrokenLeftArm",
                        {complaint(1, 1), complaint(14, 5, 0, 1)},
                        {{"nose", 3}, {"left_hand", 3}, {"left_hand_x", 3}}},
        CheckResultCase{"EveryNormalArea",
                        {complaint(5, 2), complaint(8, 3), complaint(2, 4, 1), complaint(3, 4, 2),
                         complaint(27, 5), complaint(12, 6)},
                        {{"eye", 3},
                         {"mouth", 3},
                         {"guts", 3},
                         {"stomach", 3},
                         {"left_hand", 3},
                         {"right_hand", 3}}},
        CheckResultCase{"XRayFindingsOutsideTheArmsStayOnTheXRayPage",
                        {complaint(1, 1, 0, 1), complaint(9, 4, 2, 1), complaint(15, 6, 0, 1)},
                        {{"nose_x", 3}, {"stomach_x", 3}, {"right_hand_x", 3}, {"right_hand", 3}}},
        CheckResultCase{"CuredComplaintsCountToo", {complaint(8, 3, 0, 0, true)}, {{"mouth", 3}}},
        CheckResultCase{"UnknownAreasAndXRayValuesIgnored",
                        {complaint(2, 4, 3), complaint(1, 7), complaint(5, 2, 0, 2)},
                        {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SeeCase {
    const char* name;
    std::vector<Complaint> complaints;
    // One look at an area, holding the arguments of a single seeAllCheckResult call.
    struct Look {
        int area, subArea;
        bool isXRay;
    };
    std::vector<Look> looks;
    std::map<std::string, int> changed;
};

void PrintTo(const SeeCase& c, std::ostream* os) {
    *os << c.name;
}

class SeeAllCheckResultTest : public MedicalNoteTest,
                              public ::testing::WithParamInterface<SeeCase> {};

// The looks are replayed in order on one note, so a case can show what a second look does to the
// result of the first.
TEST_P(SeeAllCheckResultTest, RecordsExaminedAreas) {
    MedicalNoteData* note = noteFor(GetParam().complaints);
    for (const auto& look : GetParam().looks) {
        note->seeAllCheckResult(look.area, look.subArea, look.isXRay);
    }
    EXPECT_EQ(findings(*note), expectFindings(GetParam().changed));
}

// A look changes only its own side: a normal look at area 5 takes left_hand from 3 to 2 and leaves
// left_hand_x at 3, and an X-ray look does the reverse. Looking again changes nothing, so 2 stays
// 2 and 0 stays 0. The sub-area counts for area 4, where 1 is guts and 2 is stomach; other
// sub-areas there, and unknown areas, record nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeeAllCheckResultTest,
    ::testing::Values(
        SeeCase{"BrokenArmNormalView",
                {complaint(1, 1), complaint(14, 5, 0, 1)},
                {{5, 1, false}},
                {{"nose", 3}, {"left_hand", 2}, {"left_hand_x", 3}}},
        SeeCase{"BrokenArmXRayView",
                {complaint(1, 1), complaint(14, 5, 0, 1)},
                {{5, 1, true}},
                {{"nose", 3}, {"left_hand", 3}, {"left_hand_x", 2}}},
        SeeCase{"EyesTwiceStayExamined", {}, {{2, 1, false}, {2, 1, false}}, {{"eye", 0}}},
        SeeCase{"FoundStaysFound", {complaint(5, 2)}, {{2, 0, false}, {2, 0, false}}, {{"eye", 2}}},
        SeeCase{"BodySubAreas",
                {complaint(4, 4, 1)},
                {{4, 2, false}, {4, 1, false}},
                {{"stomach", 0}, {"guts", 2}}},
        SeeCase{"BodyWithoutKnownSubArea", {}, {{4, 3, false}, {4, 0, true}}, {}},
        SeeCase{"UnknownArea", {}, {{0, 1, false}, {7, 1, true}}, {}},
        // The arm view listing the scene-6 complaints records area 5 and the
        // other one area 6: a cut with scene 6 is only found through the second.
        SeeCase{"CrosswiseArmViewsFirstView",
                {complaint(12, 6)},
                {{5, 1, false}},
                {{"right_hand", 3}, {"left_hand", 0}}},
        SeeCase{"CrosswiseArmViewsBothViews",
                {complaint(12, 6)},
                {{5, 1, false}, {6, 1, false}},
                {{"right_hand", 2}, {"left_hand", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MedicalNoteTest, CheckItemsMarkBadAnswers) {
    MedicalNoteData* note = MedicalNoteData::create();
    // Only 2 and 6 have an effect here, clearing moisture and toothpaste. The repeated 2 does not
    // switch its answer back, and 0, 7 and -1 lie outside the valid items 1 to 6.
    note->setCheckItem({2, 2, 6, 0, 7, -1});
    EXPECT_TRUE(note->getSleep());
    EXPECT_FALSE(note->getMoisture());
    EXPECT_TRUE(note->getTaste());
    EXPECT_TRUE(note->getWashing());
    EXPECT_TRUE(note->getRinseMouth());
    EXPECT_FALSE(note->getToothpaste());
    note->setCheckItem({1, 3, 4, 5});
    EXPECT_FALSE(note->getSleep() || note->getTaste() || note->getWashing() ||
                 note->getRinseMouth());
}

TEST_F(MedicalNoteTest, EarResultsStayInRangeAndFollowTheSeed) {
    MedicalNoteData* note = MedicalNoteData::create();
    // Four slots let the image numbers 1 to 3 serve directly as indexes; slot 0 stays unused. The
    // ASSERTs in the loop end the test before a number out of range could be used as an index.
    bool seenImage[4] = {};
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random::seedSecure(seed);
        note->setEarResult();
        ASSERT_GE(note->getHeartTimerImgNo(), 1);
        ASSERT_LE(note->getHeartTimerImgNo(), 3);
        ASSERT_GE(note->getHeartTime(), 60);
        ASSERT_LE(note->getHeartTime(), 90);
        seenImage[note->getHeartTimerImgNo()] = true;
    }
    EXPECT_TRUE(seenImage[1] && seenImage[2] && seenImage[3]);
    // Draws two numbers, then seeds again with the same value so that setEarResult receives the
    // same two. This also fixes the order: the first draw picks the image and the second the heart
    // time. For example, draws of 7 and 100 would give image 7 % 3 + 1 = 2 and time 100 % 31 + 60
    // = 67.
    engine::Random::seedSecure(7);
    const uint32_t r1 = engine::Random::secure32();
    const uint32_t r2 = engine::Random::secure32();
    engine::Random::seedSecure(7);
    note->setEarResult();
    EXPECT_EQ(note->getHeartTimerImgNo(), static_cast<int>(r1 % 3 + 1));
    EXPECT_EQ(note->getHeartTime(), static_cast<int>(r2 % 31 + 60));
    // The seed is shared static state, so it is lifted again to keep later tests from drawing a
    // fixed sequence.
    engine::Random::unseedSecure();
}

}  // namespace
