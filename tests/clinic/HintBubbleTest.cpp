// The hints: which tool each view hints at, the 20-second schedule that
// starts afresh with every view and is silent while the note is down, the
// bubble that ends hidden, and a hint that never unlocks the room mid-heal.
#include <algorithm>
#include <string>
#include <vector>

#include "ClinicTestSupport.h"
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/HealSequence.h"
#include "clinic/HintBubble.h"
#include "data/ConditionData.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "data/DiseaseRow.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "overlays/NoteHeathPopupLayer.h"

namespace clinictest {
namespace {

using View = HintBubble::View;

// A visit with these complaints (in this order); `cured` ones have their
// clear flag set.
void drawVisit(const std::vector<int>& diseases, const std::vector<int>& cured = {}) {
    static const auto rows = DiseaseRow::readAll(ConditionDataManager::kDiseaseFile);
    engine::Array<ConditionData> list;
    for (int id : diseases) {
        for (const auto& row : rows) {
            if (row.columns[0] == id) {
                ConditionData* condition = ConditionData::create();
                condition->setColumns(row.columns);
                condition->setClearFlag(std::find(cured.begin(), cured.end(), id) != cured.end());
                list.emplace_back(condition);
            }
        }
    }
    ConditionDataManager* conditions = ConditionDataManager::create();
    conditions->setCondition_list(list);
    DataManager::shareDataManager()->setConditionDataManager(conditions);
}

// The packaged disease table is read through the game's search paths.
class HintTable : public ClinicTest {};

TEST_F(HintTable, EachViewHintsAtTheToolForItsFirstUncuredComplaint) {
    struct Case {
        const char* name;
        std::vector<int> diseases;
        View view;
        int tool;
        std::vector<int> cured = {};
    };
    const std::vector<Case> cases = {
        {"a cold before a red eye", {5, 1}, View::FullBody, ToolMedicine},
        {"a red eye alone in the room", {5}, View::FullBody, ToolEyeDrops},
        {"a cold cured, the rash left", {1, 16}, View::FullBody, ToolRash, {1}},
        {"feverish cold", {7}, View::FullBody, ToolIceBag},
        {"bump", {17}, View::FullBody, ToolIceBag},
        {"nosebleed", {18}, View::FullBody, ToolGauze},
        {"only the mouth: nothing in the room", {8}, View::FullBody, 0},
        {"only the mouth: the toothbrush in it", {8}, View::Mouth, ToolToothBrush},
        {"the stye", {6}, View::Eyes, ToolEyeDrops},
        {"the cold is not the eyes'", {1}, View::Eyes, 0},
        {"constipation", {4}, View::Stomach, ToolToilet},
        {"germs of the gut, stomach and lungs", {2, 3, 9}, View::Stomach, ToolAntiseptic},
        {"lungs before constipation, in list order", {9, 4}, View::Stomach, ToolAntiseptic},
        {"constipation before germs", {4, 9}, View::Stomach, ToolToilet},
        {"left arm: splinter", {25}, View::LeftHand, ToolTweezer},
        {"left arm: cuts", {10}, View::LeftHand, ToolBandage},
        {"left arm: burn", {11}, View::LeftHand, ToolBandage},
        {"left arm: sprains", {20}, View::LeftHand, ToolIceBag},
        {"left arm: sprain 21", {21}, View::LeftHand, ToolIceBag},
        {"left arm: sprain 22", {22}, View::LeftHand, ToolIceBag},
        {"left arm: bites", {27}, View::LeftHand, ToolInsect},
        {"left arm: bite 28", {28}, View::LeftHand, ToolInsect},
        {"left arm: broken", {14}, View::LeftHand, ToolPlaster},
        {"right arm: splinter", {26}, View::RightHand, ToolTweezer},
        {"right arm: cuts", {12}, View::RightHand, ToolBandage},
        {"right arm: burn", {13}, View::RightHand, ToolBandage},
        {"right arm: sprain", {19}, View::RightHand, ToolIceBag},
        {"right arm: sprain 23", {23}, View::RightHand, ToolIceBag},
        {"right arm: sprain 24", {24}, View::RightHand, ToolIceBag},
        {"right arm: bite", {29}, View::RightHand, ToolInsect},
        {"right arm: bite 30", {30}, View::RightHand, ToolInsect},
        {"right arm: broken", {15}, View::RightHand, ToolPlaster},
        {"a left arm complaint in the right arm view", {10}, View::RightHand, 0},
        {"everything cured", {1, 5}, View::FullBody, 0, {1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawVisit(c.diseases, c.cured);
        EXPECT_EQ(HintBubble::hintedTool(c.view), c.tool);
    }
    DataManager::shareDataManager()->setConditionDataManager(nullptr);
    EXPECT_EQ(HintBubble::hintedTool(View::FullBody), 0) << "no visit drawn";
}

class HintBubbleTest : public ClinicTest {
  protected:
    HintBubble* hints() const { return room_->getHints(); }
    engine::Sprite* bubble() const { return room_->getHintBubble(); }
    engine::Sprite* hintTool() const { return room_->getHintTool(); }
    // Steps until the hint is scheduled; the seconds that took.
    double waitForSchedule(double limit) {
        const double start = now();
        while (hints()->getScheduledTool() == 0 && now() - start < limit) {
            stepFrames(1);
        }
        return now() - start;
    }
    // Steps frame by frame; true if the bubble showed.
    bool bubbleShowsWithin(double seconds) {
        bool shown = false;
        for (int i = 0; i < framesOf(seconds); ++i) {
            stepFrames(1);
            shown = shown || isShown(bubble());
        }
        return shown;
    }
    // The bubble stays away until `due` (virtual seconds) and pops up then.
    void expectBubbleAt(double due) {
        EXPECT_FALSE(bubbleShowsWithin(due - now() - 2.0 / 60)) << "early";
        EXPECT_TRUE(bubbleShowsWithin(4.0 / 60)) << "not on time";
    }
    void pressZoom() {
        tapNode(room_->getButtonControl()->getZoomBtn());
        stepFrames(2);
    }
};

// Twenty seconds after the note is put away the bubble pops up with the
// tool for the cold, fades, and ends hidden; then again every 20 s.
TEST_F(HintBubbleTest, TheHintComesEveryTwentySecondsAndEndsHidden) {
    enterRoom(1, 0);  // a cold
    waitForNote();
    while (note_->getBalloon() == nullptr) {
        stepFrames(1);
    }
    stepFrames(framesOf(0.5));
    tapNode(note_->getBalloon());
    ASSERT_LT(waitForSchedule(3), 3);
    const double start = now();
    EXPECT_EQ(hints()->getScheduledTool(), ToolMedicine);
    expectBubbleAt(start + 20);
    EXPECT_EQ(bubble()->getOpacity(), 255);
    EXPECT_FALSE(isShown(hintTool()));
    stepSeconds(0.6);
    EXPECT_TRUE(isShown(hintTool()));
    EXPECT_EQ(hintTool()->pictureName(), "dia_hit1_1.png");
    EXPECT_EQ(bubble()->pictureName(), "dia_hint_hukidashi1_4.png");
    stepSeconds(1.5 + 0.7);
    EXPECT_FALSE(isShown(bubble())) << "the faded bubble came back";
    EXPECT_FALSE(isShown(hintTool()));
    EXPECT_EQ(bubble()->pictureName(), HintBubble::kBubbleFirstFrame);
    expectBubbleAt(start + 40);  // hidden until the next
}

// Every change of view starts the 20 s afresh with that view's tool; the
// picker and the note keep it silent, putting the note away starts it again.
TEST_F(HintBubbleTest, EveryViewStartsItAfreshAndTheNoteSilencesIt) {
    enterRoom(1, 2);  // a cold, tooth decay and a stye
    startExamination();
    stepFrames(framesOf(1.0));  // the buttons pop in
    ASSERT_EQ(hints()->getScheduledTool(), ToolMedicine);
    stepSeconds(15);
    pressZoom();
    EXPECT_EQ(hints()->getScheduledTool(), 0) << "the picker is up";
    EXPECT_FALSE(bubbleShowsWithin(1));
    tapNode(findByPicture("dia_useglassicon2_1.png"));  // the mouth
    const double mouth = now();
    EXPECT_EQ(hints()->getScheduledTool(), ToolToothBrush);
    expectBubbleAt(mouth + 20);
    stepSeconds(0.6);
    EXPECT_EQ(hintTool()->pictureName(), "dia_hit6_1.png");

    pressZoom();  // back to the room
    EXPECT_EQ(hints()->getScheduledTool(), ToolMedicine);
    stepSeconds(5);
    tapTab();  // the note comes down
    EXPECT_TRUE(room_->getIsShowNote());
    EXPECT_FALSE(bubbleShowsWithin(30)) << "a hint over the note";
    tapNode(note_->getSheetButton());  // and is put away
    ASSERT_LT(waitForSchedule(3), 3);
    expectBubbleAt(now() + 20);
    EXPECT_FALSE(room_->getIsShowNote());
}

// A hint asked for during a heal sequence leaves the room busy until the
// sequence itself is over.
TEST_F(HintBubbleTest, AHintNeverUnlocksTheRoomMidHeal) {
    enterRoom(1, 0);
    startExamination();
    stepFrames(framesOf(1.0));
    room_->showHealLayer(true);
    ASSERT_TRUE(room_->getIsBusy());
    room_->showPartHint();  // a view switch or the note's hand-over mid-heal
    EXPECT_TRUE(room_->getIsBusy());
    EXPECT_TRUE(room_->getHealSequence()->isRunning());
    stepSeconds(6);
    EXPECT_FALSE(room_->getIsBusy()) << "the sequence's own end unlocks the room";
}

}  // namespace
}  // namespace clinictest
