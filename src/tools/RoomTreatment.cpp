// RoomTreatment: the decision table and what a tool does while dragged.
#include "tools/RoomTreatment.h"

#include "app/GameLog.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomDelegate.h"
#include "clinic/PatientVoice.h"
#include "clinic/ScrollMenuLayer.h"
#include "data/DataManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"
#include "sound/Insect_Rash_Sound.h"
#include "sound/SoundManager.h"
#include "tools/AbstractItem.h"
#include "tools/Antiseptic.h"
#include "tools/EyeDrops.h"
#include "tools/ToothBrush.h"

using engine::Point;

namespace {

using T = RoomTreatment::Target;
using D = RoomTreatment::DragUse;
using R = RoomTreatment::ReleaseUse;
using Reach = RoomTreatment::Reach;

// For rows whose drag use measures no distance: those test a box or do nothing.
constexpr Reach kNoReach{};
// Applied to the distance from the point 50 below the mouth sprite's position, as targetPoint
// gives it, not from the sprite itself.
constexpr Reach kMouthReach{3, 27, false};
// Applied to the distance from a point half a face height above the face's position.
constexpr Reach kHeadReach{10, 256, false};
// Applied to the distance from a point beside the spot, which cream() works out from the tool's
// width.
constexpr Reach kSpotReach{0, 15, true};

// Short names for the cures column of the table, where 0 fills a place that names no illness.
constexpr int kCold = RoomTreatment::kCold;
constexpr int kFever = RoomTreatment::kFeverishCold;
constexpr int kRash = RoomTreatment::kRash;
constexpr int kBump = RoomTreatment::kBump;
constexpr int kNosebleed = RoomTreatment::kNosebleed;
// The zoom values are bit masks, tested with & against zoomBit(part), so one row can allow several
// views.
constexpr auto kNoZoom = RoomTreatment::kNoZoom;
constexpr auto kEye = RoomTreatment::kEyeZoom;
constexpr auto kMouth = RoomTreatment::kMouthZoom;
constexpr auto kArms = RoomTreatment::kArmZooms;
constexpr auto kBody = RoomTreatment::kBodyZoom;
constexpr auto kAny = RoomTreatment::kAnyZoom;

// One row per tool, in tool-code order. The bump is tried before the fever.
// clang-format off
constexpr std::array<RoomTreatment::Rule, RoomTreatment::kRuleCount> kRules = {{
    // tool          aimed at      reach        cures              drag          release          zoom drag zoom release answer unused
    {ToolMedicine,   T::Mouth,     kMouthReach, {kCold, 0},        D::OpenMouth, R::GiveMedicine, kNoZoom,  kNoZoom,     false},
    {ToolAntiseptic, T::FaceBox,   kNoReach,    {0, 0},            D::Spray,     R::SprayBack,    kBody,    kNoZoom,     false},
    {ToolToilet,     T::None,      kNoReach,    {0, 0},            D::None,      R::Return,       kNoZoom,  kAny,        false},
    {ToolEyeDrops,   T::EyeBox,    kNoReach,    {0, 0},            D::Drops,     R::DropsBack,    kEye,     kNoZoom,     false},
    {ToolIceBag,     T::FaceTop,   kHeadReach,  {kBump, kFever},   D::Measure,   R::IceOnHead,    kNoZoom,  kAny,        false},
    {ToolToothBrush, T::FaceBox,   kNoReach,    {0, 0},            D::Brush,     R::Return,       kMouth,   kNoZoom,     false},
    {ToolRash,       T::RashSpots, kSpotReach,  {kRash, 0},        D::Cream,     R::Return,       kNoZoom,  kNoZoom,     false},
    {ToolGauze,      T::Mouth,     kMouthReach, {kNosebleed, 0},   D::Wipe,      R::Forget,       kNoZoom,  kNoZoom,     false},
    {ToolInsect,     T::None,      kNoReach,    {0, 0},            D::None,      R::Return,       kArms,    kNoZoom,     false},
    {ToolBandage,    T::None,      kNoReach,    {0, 0},            D::None,      R::Forget,       kNoZoom,  kAny,        false},
    {ToolPlaster,    T::None,      kNoReach,    {0, 0},            D::None,      R::Wrap,         kNoZoom,  kArms,       false},
    {ToolTweezer,    T::None,      kNoReach,    {0, 0},            D::None,      R::Return,       kArms,    kArms,       true},
}};
// clang-format on

constexpr const char* kCreamFrames[] = {"dia_img_Treat7_3_1.png", "dia_img_Treat7_3_2.png",
                                        "dia_img_Treat7_2.png"};
constexpr float kCreamSeconds = 0.5f;
// A spot's treatment lasts 0.7 s: this 0.2 s wait, then a 0.5 s fade. checkFinishRash runs at its
// end.
constexpr float kSpotFadeDelay = 0.2f;
constexpr float kSpotFadeSeconds = 0.5f;
// Lets runTreatRash stop the cream frames alone; the fly-back has another tag and is not
// disturbed.
constexpr int kCreamActionTag = 8301;

// Whether `tool` lies in `part`'s box, both taken in the part's parent space.
bool liesOn(const engine::Node* tool, const engine::Sprite* part) {
    // A part that is missing or not attached to a parent counts as not touched.
    if (part == nullptr || part->getParent() == nullptr) {
        return false;
    }
    // Only the tool's position is tested, not its area: a picture that overlaps the part is still
    // a miss until that one point is inside the box.
    const Point at = part->getParent()->convertToNodeSpace(RoomTreatment::worldPositionOf(tool));
    return part->boundingBox().containsPoint(at);
}

// The function runs later, from the action, so whatever it captures must still exist by then.
engine::CallFunc* call(std::function<void()> fn) {
    return engine::CallFunc::create(std::move(fn));
}

}  // namespace

const std::array<RoomTreatment::Rule, RoomTreatment::kRuleCount>& RoomTreatment::rules() {
    return kRules;
}

// Searches the rows by tool code and gives null when there is none, which both drag handlers take
// as "this tool has no treatment".
const RoomTreatment::Rule* RoomTreatment::ruleFor(int tool) {
    for (const Rule& rule : kRules) {
        if (rule.tool == tool) {
            return &rule;
        }
    }
    return nullptr;
}

RoomTreatment* RoomTreatment::create(ScrollMenuLayer* menu) {
    return engine::create<RoomTreatment>(menu);
}

// Refuses a null menu because patient(), delegate() and heldTool() read through menu_ without
// checking it.
bool RoomTreatment::init(ScrollMenuLayer* menu) {
    if (!Node::init() || menu == nullptr) {
        return false;
    }
    menu_ = menu;
    return true;
}

// This and the next two accessors ask the menu anew each time, so they follow a change of patient
// or of held tool. treatCharacter checks patient and tool for null before it calls the per-tool
// methods, which then use patient() unchecked.
AbstractCharacter* RoomTreatment::patient() const {
    return menu_->getCurrentCharacter();
}

ClinicRoomDelegate* RoomTreatment::delegate() const {
    return menu_->getDelegate();
}

AbstractItem* RoomTreatment::heldTool() const {
    return menu_->getDraggedItem();
}

// Tool and patient parts may hang under different parents, so their raw positions cannot be
// compared; distances here are taken between world points. A node without a parent is taken to be
// in world space already.
Point RoomTreatment::worldPositionOf(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent != nullptr ? parent->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

// A drag counts as new when the tool differs from the last one recorded. Clearing the results then
// keeps a hit scored with one tool from being credited to the next.
void RoomTreatment::startDragIfNew(AbstractItem* tool) {
    if (tool == lastTool_) {
        return;
    }
    lastTool_ = tool;
    hit_ = false;
    onFace_ = false;
}

// Gives the world point that a tool's distance is measured to. If the patient or the part is
// missing the result is a default Point, not an error, and the caller still computes a distance
// from it.
Point RoomTreatment::targetPoint(Target target) const {
    AbstractCharacter* character = patient();
    if (character == nullptr) {
        return Point();
    }
    engine::Sprite* face = character->getFaceChar();
    switch (target) {
        case Target::Mouth:
            if (engine::Sprite* mouth = character->getMouseChar()) {
                // A mouth at (300, 400) gives the target (300, 350).
                return worldPositionOf(mouth) - Point(0, 50);
            }
            return Point();
        case Target::FaceTop:
            if (face != nullptr) {
                // The half height is added in the parent's space, before the conversion, so
                // scaling of the parent applies to it too. A face at (200, 300) with height 120
                // gives (200, 360) there.
                const Point top = face->getPosition() + Point(0, face->getContentSize().height / 2);
                return face->getParent()->convertToWorldSpace(top);
            }
            return Point();
        default:
            return face != nullptr ? worldPositionOf(face) : Point();
    }
}

// --- Dragging in the room view ---------------------------------------------------

void RoomTreatment::treatCharacter(Point p) {
    AbstractCharacter* character = patient();
    AbstractItem* tool = heldTool();
    if (character == nullptr || tool == nullptr) {
        return;
    }
    // Comes before the rule lookup, so the eyes follow tools that have no drag use as well.
    character->setMoveEyesAround(p);
    // Has to precede the switch: the handlers write hit_ and onFace_, and this would wipe their
    // result.
    startDragIfNew(tool);
    // The tool's node tag must be its tool code, since that is what the table is searched by.
    const Rule* rule = ruleFor(tool->getTag());
    if (rule == nullptr) {
        return;
    }
    switch (rule->drag) {
        case DragUse::OpenMouth:
            openMouth(tool, *rule);
            break;
        // Both are rubbing motions with the same test; rub tells them apart again by rule.drag.
        case DragUse::Spray:
        case DragUse::Brush:
            rub(tool, p, *rule);
            break;
        case DragUse::Drops:
            drop(tool);
            break;
        case DragUse::Measure:
            measureIce(tool, *rule);
            break;
        case DragUse::Cream:
            cream(tool, *rule);
            break;
        case DragUse::Wipe:
            wipe(tool, *rule);
            break;
        case DragUse::None:
            break;
    }
}

void RoomTreatment::openMouth(AbstractItem* tool, const Rule& rule) {
    const float d = worldPositionOf(tool).distance(targetPoint(rule.target));
    engine::logDebug(kGameLogTag, "Distance:%f", d);
    // Follows the distance both ways: moving out of reach takes the hit back and passes false to
    // setOpenMouth.
    hit_ = rule.reach.contains(d);
    patient()->setOpenMouth(hit_);
}

void RoomTreatment::rub(AbstractItem* tool, Point p, const Rule& rule) {
    // Stored before the tests below, so onFace_ stays current even on moves that start no
    // reaction.
    onFace_ = liesOn(tool, patient()->getFaceChar());
    // Holding the tool still does nothing: p must be more than kRubStep away from the last point
    // taken.
    if (!onFace_ || tool->getIsRunAnimation() || p.distance(lastRubPoint_) <= kRubStep) {
        return;
    }
    // Taken over even if a reaction is running, so rubbing during one is not saved up; the next
    // step is counted from here.
    lastRubPoint_ = p;
    const bool spray = rule.drag == DragUse::Spray;
    // Refers to the member itself, so the delayed lambda, which captures it by reference, lowers
    // the right flag after this method has returned. Spray and brush have separate flags and do
    // not block each other.
    bool& running = spray ? sprayRunning_ : brushRunning_;
    if (running) {
        return;  // one reaction at a time
    }
    running = true;
    // Comes first so that it cannot cut off the tool's sound or the line started below.
    PatientVoice::stopAll();
    if (spray) {
        if (auto* antiseptic = dynamic_cast<Antiseptic*>(tool)) {
            antiseptic->runAnimation();
        }
    } else if (auto* brush = dynamic_cast<ToothBrush*>(tool)) {
        brush->rundSound();
    }
    PatientVoice::say(5);
    patient()->setAnimationAntiseptic();
    // Runs on this node and not on the tool, so putting the tool down or flying it back does not
    // keep the flag from being lowered.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(spray ? kSprayReaction : kBrushReaction),
         call([&running] { running = false; })}));
}

void RoomTreatment::drop(AbstractItem* tool) {
    if (!liesOn(tool, patient()->getEyeBgBoundChar())) {
        return;
    }
    // Set before the busy test, so the touch counts even while a drop is playing. Leaving the eye
    // does not take it back, unlike with the tools judged by distance; startDragIfNew clears it
    // when a different tool is taken.
    hit_ = true;
    menu_->setIsOnAminate(false);
    if (tool->getIsRunAnimation()) {
        return;
    }
    engine::logDebug(kGameLogTag, "Begin Animation");
    PatientVoice::stopAll();
    if (auto* drops = dynamic_cast<EyeDrops*>(tool)) {
        drops->runAnimation();
    }
    PatientVoice::say(5);
    patient()->setAnimationAntiseptic();
}

void RoomTreatment::measureIce(AbstractItem* tool, const Rule& rule) {
    const float d = worldPositionOf(tool).distance(targetPoint(rule.target));
    engine::logDebug(kGameLogTag, "distace:%f", d);
    // The drag only records whether the ice is near enough, and a later move out of reach undoes
    // it; nothing is done to the patient here.
    hit_ = rule.reach.contains(d);
}

void RoomTreatment::cream(AbstractItem* tool, const Rule& rule) {
    // Without a rash still to cure the spots are not there to be treated.
    if (!hasUncured(rule.cures[0])) {
        return;
    }
    AbstractCharacter* character = patient();
    engine::Sprite* spots[] = {character->getRash1Disease(), character->getRash2Disease(),
                               character->getRash3Disease()};
    const Point held = worldPositionOf(tool);
    for (int i = 0; i < 3; ++i) {
        if (spots[i] == nullptr) {
            continue;
        }
        const Point spot = worldPositionOf(spots[i]);
        // Aims beside the spot, not at it: half the tool's width plus 10 to the right and 15 up.
        // For a tool 100 wide and a spot at (200, 300) the aim is (260, 315), so a tool held at
        // (260, 305) has d = 10.
        const Point aim(spot.x + tool->getContentSize().width / 2 + 10, spot.y + 15);
        const float d = held.distance(aim);
        if (i == 0) {
            engine::logDebug(kGameLogTag, "Distacne:%f", d);
        }
        // A spot already treated is passed over, so the search can go on to a neighbour within
        // reach. The return limits each move to one new spot.
        if (rule.reach.contains(d) && !rashTreated_[i]) {
            treatRashSpot(i);
            return;
        }
    }
}

void RoomTreatment::treatRashSpot(int index) {
    AbstractCharacter* character = patient();
    // Must not be null, as it is used unchecked below; cream() passes on only the index of a spot
    // it has found. The mark may be null and is tested.
    engine::Sprite* spot = index == 0   ? character->getRash1Disease()
                           : index == 1 ? character->getRash2Disease()
                                        : character->getRash3Disease();
    engine::Sprite* mark = index == 0   ? character->getRash1Treat()
                           : index == 1 ? character->getRash2Treat()
                                        : character->getRash3Treat();
    runTreatRash();
    character->showRashTreat(index);
    spot->runAction(engine::Sequence::create({engine::DelayTime::create(kSpotFadeDelay),
                                              engine::FadeOut::create(kSpotFadeSeconds),
                                              call([this] { checkFinishRash(); })}));
    // Follows showRashTreat so that in the X-ray view the hiding of the mark here has the last
    // word.
    if (DataManager::shareDataManager()->getIsXRay()) {
        spot->initWithFile("dia_img_Treat9_4_2.png");
        spot->setVisible(true);
        if (mark != nullptr) {
            mark->setVisible(false);
        }
    }
    if (mark != nullptr) {
        mark->runAction(engine::Sequence::create({engine::DelayTime::create(kSpotFadeDelay),
                                                  engine::FadeOut::create(kSpotFadeSeconds)}));
    }
    // Set at once and not at the end of the fade; otherwise the next drag move would treat the
    // same spot again.
    rashTreated_[index] = true;
}

void RoomTreatment::runTreatRash() {
    // Played before the tool is looked up, so the sound is heard even when no tool is held.
    SoundManager::shareSoundManager()->getInsect_Rash_Sound()->play_22_nurigusuri_free_effect();
    AbstractItem* tool = heldTool();
    if (tool == nullptr) {
        return;
    }
    // Treating a second spot soon after the first restarts the frames, so two runs do not compete
    // for the tool's picture.
    tool->stopActionByTag(kCreamActionTag);
    engine::Action* frames = engine::FrameAnimation::create(
        {std::begin(kCreamFrames), std::end(kCreamFrames)}, kCreamSeconds);
    frames->setTag(kCreamActionTag);
    tool->runAction(frames);
}

void RoomTreatment::checkFinishRash() {
    // With spots treated at 0, 1 and 1.5 s, the calls come at 0.7, 1.7 and 2.2 s. The first finds
    // spots still untreated and returns; the second finds all three flags set and hands the rash
    // over; the third finds no rash left to cure.
    for (bool treated : rashTreated_) {
        if (!treated) {
            return;
        }
    }
    // Each spot's fade ends here; only the first end after the third spot
    // still finds the rash uncured, so the rash is handed over once.
    const bool hadRash = hasUncured(kRash);
    // hadRash has to be read before this call, which clears the rash from the patient.
    patient()->clearRashDisease();
    if (hadRash) {
        cureFound(kRashHandOverDelay);
    }
}

void RoomTreatment::wipe(AbstractItem* tool, const Rule& rule) {
    if (!tool->isVisible()) {
        return;  // used up on a nosebleed; it is on its way back
    }
    const float d = worldPositionOf(tool).distance(targetPoint(rule.target));
    engine::logDebug(kGameLogTag, "Distance:%f", d);
    hit_ = rule.reach.contains(d);
    // The patient is asked to react only when the gauze is in reach. If that call returns false
    // the wipe ends here, with hit_ still set and the gauze unused.
    if (!hit_ || !patient()->setAnimationHealSneezing()) {
        return;
    }
    DataManager* store = DataManager::shareDataManager();
    // Set before the walking test, so the mark is in place when the cure is left to the end of the
    // walk. In that case the gauze stays visible.
    store->setIsCheckHealMoveXray(true);
    if (store->getIsCheckMoving()) {
        return;  // the walk's end hands the cure over
    }
    // Hiding the gauze also marks it as used: the test at the top then ignores further moves,
    // until doneRunBack shows it again on its slot.
    tool->setVisible(false);
    cureFound(kCureHandOverDelay);
    SoundManager::shareSoundManager()->getGauzeSound()->play_23_gauze_free_effect();
}

// --- Dragging in a zoom view -------------------------------------------------------

void RoomTreatment::treatZoomCharacter(Point) {
    AbstractItem* tool = heldTool();
    ClinicRoomDelegate* room = delegate();
    if (tool == nullptr || room == nullptr) {
        return;
    }
    startDragIfNew(tool);
    const int part = menu_->getPartZoom();
    const Rule* rule = ruleFor(tool->getTag());
    // The row's mask decides whether the current view accepts the tool. The eye drops carry the
    // eye view's mask and are passed to the room there; the medicine has kNoZoom, so in the eye
    // view it only draws the eye after it.
    if (rule != nullptr && (rule->zoomDrag & zoomBit(part)) != 0) {
        if (part == ZoomPartBody) {
            engine::logDebug(kGameLogTag, "********* move item virus zoom");
        }
        // Takes the room's answer anew on each move, so a hit can be lost again before the tool is
        // let go.
        hit_ = room->treatPartZoom(part, tool, false);
    } else if (part == ZoomPartEye) {
        room->moveEyeZoom(tool);  // the eye follows any other tool
    }
}
