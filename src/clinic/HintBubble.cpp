/*
 * Shows a repeated hint: a bubble that opens in four frames, then a picture of the tool for a
 * complaint in the current view. showPartHint() stops the old hint, chooses the view from the
 * room's zoom state and calls the matching method, which leads to startHint(). That finds the tool
 * in kHintTable, loads its picture and schedules showHintAnimate(), whose rounds go on through
 * showHintItem(), hideHint() and resetImageHint(). The two init methods for the sprites have to
 * run first; until both sprites exist, startHint() does nothing.
 */
#include "clinic/HintBubble.h"

#include <vector>

#include "app/GameLog.h"
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/HealSequence.h"
#include "clinic/RoomPictures.h"
#include "data/ConditionData.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "data/DiseaseId.h"
#include "data/SceneId.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "zoom/CharacterZoomLayer.h"

namespace {

// Which tool treats which complaint, view by view. A view looks at the
// uncured complaints of its scenes, scene by scene and each scene in the
// order of the visit's list; the first complaint found here is hinted at.
struct DiseaseTool {
    int disease;
    int tool;
};
struct HintScene {
    int scene;
    std::vector<DiseaseTool> tools;
};
struct HintRow {
    HintBubble::View view;
    std::vector<HintScene> scenes;
};

namespace D = DiseaseId;

// Used by the full body row and the eyes row. It has to stand above kHintTable, which copies it
// during initialisation: objects in one source file are initialised in the order of their
// definitions.
const std::vector<DiseaseTool> kEyeTools = {{D::kRedEyes, ToolEyeDrops}, {D::kStye, ToolEyeDrops}};

// The full body row has two scenes, so an eye complaint is hinted at there only if no complaint
// listed for the whole patient is found first. Within a scene the order of the pairs does not
// matter: if the visit's list has a bump before a cold, the ice bag is hinted at, although the
// cold stands first here.
const HintRow kHintTable[] = {
    {HintBubble::View::FullBody,
     {{SceneId::kWholePatient,
       {{D::kCold, ToolMedicine},
        {D::kFeverishCold, ToolIceBag},
        {D::kBump, ToolIceBag},
        {D::kNosebleed, ToolGauze},
        {D::kRash, ToolRash}}},
      {SceneId::kEyes, kEyeTools}}},
    {HintBubble::View::Eyes, {{SceneId::kEyes, kEyeTools}}},
    {HintBubble::View::Mouth, {{SceneId::kMouth, {{D::kMouthGerms, ToolToothBrush}}}}},
    {HintBubble::View::Stomach,
     {{SceneId::kBody,
       {{D::kConstipation, ToolToilet},
        {D::kStomachGerms, ToolAntiseptic},
        {D::kGutGerms, ToolAntiseptic},
        {D::kLungGerms, ToolAntiseptic}}}}},
    {HintBubble::View::LeftHand,
     {{SceneId::kLeftArm,
       {{D::kSplinterLeftArm, ToolTweezer},
        {D::kCutLeftArmLower, ToolBandage},
        {D::kCutLeftArmUpper, ToolBandage},
        {D::kSprainedLeftArm, ToolIceBag},
        {D::kBurnLeftArmLower, ToolIceBag},
        {D::kBurnLeftArmUpper, ToolIceBag},
        {D::kBiteLeftArmLower, ToolInsect},
        {D::kBiteLeftArmUpper, ToolInsect},
        {D::kBrokenLeftArm, ToolPlaster}}}}},
    {HintBubble::View::RightHand,
     {{SceneId::kRightArm,
       {{D::kSplinterRightArm, ToolTweezer},
        {D::kCutRightArmLower, ToolBandage},
        {D::kCutRightArmUpper, ToolBandage},
        {D::kSprainedRightArm, ToolIceBag},
        {D::kBurnRightArmLower, ToolIceBag},
        {D::kBurnRightArmUpper, ToolIceBag},
        {D::kBiteRightArmLower, ToolInsect},
        {D::kBiteRightArmUpper, ToolInsect},
        {D::kBrokenRightArm, ToolPlaster}}}}},
};

const char* const kBubbleFrames[] = {"dia_hint_hukidashi1_1.png", "dia_hint_hukidashi1_2.png",
                                     "dia_hint_hukidashi1_3.png", "dia_hint_hukidashi1_4.png"};

// 0 means that the scene has no entry for the complaint. hintedTool() tests the result as a
// condition, so a tool in the table needs a code other than 0.
int toolOf(const HintScene& scene, int disease) {
    for (const DiseaseTool& entry : scene.tools) {
        if (entry.disease == disease) {
            return entry.tool;
        }
    }
    return 0;
}

// Both sprites are placed on this point, which puts the tool in the middle of the bubble. A window
// of 960 by 540 gives (240, 120).
engine::Point hintCentre() {
    const engine::Size win = engine::Director::instance().getWinSize();
    return engine::Point(win.width / 4, win.height / 4.5f);
}

}  // namespace

HintBubble* HintBubble::create(ClinicRoomLayer* room) {
    return engine::create<HintBubble>(room);
}

bool HintBubble::init(ClinicRoomLayer* room) {
    if (room == nullptr || !Node::init()) {
        return false;
    }
    room_ = room;
    return true;
}

// --- The table ----------------------------------------------------------------------

int HintBubble::hintedTool(View view) {
    ConditionDataManager* conditions = DataManager::shareDataManager()->getConditionDataManager();
    if (conditions == nullptr) {
        return 0;
    }
    for (const HintRow& row : kHintTable) {
        if (row.view != view) {
            continue;
        }
        for (const HintScene& scene : row.scenes) {
            for (const auto& condition : conditions->getListWithScene(scene.scene)) {
                // A complaint without an entry is passed over and the search goes on with the next
                // one.
                if (const int tool = toolOf(scene, condition->getDiseaseId())) {
                    return tool;
                }
            }
        }
    }
    return 0;
}

// Code 3, for example, gives "dia_hit3_1.png".
std::string HintBubble::toolPicture(int toolCode) {
    return "dia_hit" + std::to_string(toolCode) + "_1.png";
}

// --- Set-up ---------------------------------------------------------------------------

void HintBubble::initHintSprite() {
    bubble_ = RoomPictures::sprite(kBubbleFirstFrame);
    bubble_->setPosition(hintCentre());
    bubble_->setVisible(false);
    room_->addChild(bubble_, kZBubble);
}

void HintBubble::initHintItemSprite() {
    // The medicine picture only serves to build the sprite; startHint() loads the chosen tool's
    // picture before a round can show it.
    tool_ = RoomPictures::sprite(toolPicture(ToolMedicine));
    tool_->setPosition(hintCentre());
    tool_->setVisible(false);
    room_->addChild(tool_, kZTool);
}

// --- Starting and stopping -----------------------------------------------------------

void HintBubble::showPartHint() {
    // Comes before the early returns, so the previous view's hint disappears even when no new one
    // is started.
    stopShowPartHint();
    HealSequence* heal = room_->getHealSequence();
    if (heal == nullptr || !heal->isRunning()) {
        // A heal sequence keeps the room busy until it is over itself.
        room_->setIsBusy(false);
    }
    // The note says it is put away before the room hears it is no longer
    // shown: its own word counts here.
    if (!room_->isNotePutAway()) {
        return;
    }
    if (!room_->getIsZoomOpen()) {
        showHintFullBody();
        return;
    }
    CharacterZoomLayer* zoom = room_->getZoomView();
    // Without a zoom view the part counts as ZoomPartNone, which starts no hint.
    switch (zoom != nullptr ? zoom->getPartBody() : ZoomPartNone) {
        case ZoomPartEye:
            showHintEyes();
            break;
        case ZoomPartMouth:
            showHintMouth();
            break;
        case ZoomPartRightArm:
            showHintRightHand();
            break;
        case ZoomPartLeftArm:
            showHintLeftHand();
            break;
        case ZoomPartBody:
            showHintStomatch();
            break;
        default:
            break;  // the picker: no view, no hint
    }
}

// Unscheduling prevents further rounds, but a round under way lives in the sprites' actions. Those
// are stopped too, or their callbacks would show the tool again after it was hidden. Sprites not
// yet created are skipped, so this may run before the set-up.
void HintBubble::stopShowPartHint() {
    unschedule(kScheduleKey);
    scheduledTool_ = 0;
    for (engine::Sprite* sprite : {bubble_, tool_}) {
        if (sprite != nullptr) {
            sprite->stopAllActions();
            sprite->setVisible(false);
        }
    }
}

void HintBubble::showHintFullBody() {
    // showPartHint() has already made this check; repeating it here, and its opposite in the
    // zoomed views, covers direct calls.
    if (!room_->getIsZoomOpen()) {
        startHint(View::FullBody);
    }
}

void HintBubble::showHintEyes() {
    if (room_->getIsZoomOpen()) {
        startHint(View::Eyes);
    }
}

void HintBubble::showHintMouth() {
    if (room_->getIsZoomOpen()) {
        startHint(View::Mouth);
    }
}

void HintBubble::showHintLeftHand() {
    if (room_->getIsZoomOpen()) {
        startHint(View::LeftHand);
    }
}

void HintBubble::showHintRightHand() {
    if (room_->getIsZoomOpen()) {
        startHint(View::RightHand);
    }
}

void HintBubble::showHintStomatch() {
    startHint(View::Stomach);
}

void HintBubble::startHint(View view) {
    const int tool = hintedTool(view);
    if (tool == 0 || tool_ == nullptr || bubble_ == nullptr) {
        return;
    }
    // The picture is loaded before anything is scheduled, so a missing file means no hint rather
    // than a bubble with the wrong tool.
    if (!tool_->initWithFile(toolPicture(tool))) {
        engine::logDebug(kGameLogTag, "hint: no picture for tool %d, no hint", tool);
        return;
    }
    scheduledTool_ = tool;
    // The tool is chosen once, not in each round: the rounds keep it until startHint() picks
    // another or the hint is stopped.
    schedule([this](float) { showHintAnimate(); }, kScheduleKey, kInterval);
}

// --- One bubble ----------------------------------------------------------------------

bool HintBubble::isRoomOccupied() const {
    HealSequence* heal = room_->getHealSequence();
    return room_->getIsShowNote() || !room_->isNotePutAway() || room_->getIsBusy() ||
           (heal != nullptr && heal->isRunning());
}

void HintBubble::showHintAnimate() {
    if (isRoomOccupied()) {
        return;  // this one is skipped; the next comes in its time
    }
    bubble_->stopAllActions();
    tool_->stopAllActions();
    // Fading in over zero seconds restores full opacity at once, needed when stopShowPartHint()
    // cut the last round off in mid-fade.
    bubble_->runAction(engine::FadeIn::create(0));
    bubble_->setVisible(true);
    const std::vector<std::string> frames(std::begin(kBubbleFrames), std::end(kBubbleFrames));
    // The tool appears after the last bubble frame, and kShownSeconds counts from that moment, not
    // from the start of the round.
    bubble_->runAction(
        engine::Sequence::create({engine::FrameAnimation::create(frames, kFramesSeconds),
                                  engine::CallFunc::create([this] { showHintItem(); }),
                                  engine::DelayTime::create(kShownSeconds),
                                  engine::CallFunc::create([this] { hideHint(); })}));
}

// The previous round left the tool both hidden and faded out, so visibility and opacity are each
// restored.
void HintBubble::showHintItem() {
    tool_->setVisible(true);
    tool_->runAction(engine::FadeIn::create(0));
}

// Both sprites fade over the same time but end differently: the bubble is reset by reloading its
// first frame, while the tool is just hidden and gets its opacity back in showHintItem().
void HintBubble::hideHint() {
    bubble_->runAction(
        engine::Sequence::create({engine::FadeOut::create(kFadeSeconds),
                                  engine::CallFunc::create([this] { resetImageHint(); })}));
    tool_->runAction(
        engine::Sequence::create({engine::FadeOut::create(kFadeSeconds), engine::Hide::create()}));
}

// Loading the first frame again brings the bubble back to full opacity: it
// is hidden, or the faded bubble would reappear and stay.
void HintBubble::resetImageHint() {
    bubble_->initWithFile(kBubbleFirstFrame);
    bubble_->setVisible(false);
}
