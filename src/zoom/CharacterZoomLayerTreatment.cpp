// Treating the part shown in the zoom view with a dragged tool: which tool
// does what in which view, and the cures waiting for their timers. The
// treatments themselves are in CharacterZoomLayerEyes.cpp, ...Germs.cpp,
// ...Arms.cpp and ...Tweezers.cpp.
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomDelegate.h"
#include "clinic/ScrollMenuLayer.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "tools/AbstractItem.h"
#include "tools/Tweezer.h"
#include "zoom/BodyZoom.h"
#include "zoom/CharacterZoomLayer.h"

namespace {

// When a use applies: while the tool is dragged, when it is let go, or both.
enum class Moment { Drag, Drop, Any };
constexpr int kAnyTool = 0;

constexpr int viewBit(int zoomPart) {
    return 1 << zoomPart;
}
constexpr int kEye = viewBit(ZoomPartEye);
constexpr int kMouth = viewBit(ZoomPartMouth);
constexpr int kArms = viewBit(ZoomPartRightArm) | viewBit(ZoomPartLeftArm);
constexpr int kBody = viewBit(ZoomPartBody);

bool applies(Moment when, bool dropped) {
    return when == Moment::Any || (when == Moment::Drop) == dropped;
}

}  // namespace

// The first row that matches the view, the tool and the moment is used; a
// tool with no row does nothing.
CharacterZoomLayer::Use CharacterZoomLayer::useFor(int zoomPart, int toolCode, bool dropped) {
    struct Row {
        int views;
        int tool;
        Moment when;
        Use use;
    };
    using Z = CharacterZoomLayer;
    // clang-format off
    static const Row kRows[] = {
        // view   tool            when          use
        {kEye,    ToolEyeDrops,   Moment::Any,  &Z::eyeDrops},
        {kEye,    ToolBandage,    Moment::Drop, &Z::bandageOnEye},
        {kEye,    kAnyTool,       Moment::Any,  &Z::sendToolBack},
        {kMouth,  ToolToothBrush, Moment::Any,  &Z::brushTeeth},
        {kMouth,  kAnyTool,       Moment::Any,  &Z::sendToolBack},
        {kBody,   ToolToilet,     Moment::Any,  &Z::useToilet},
        {kBody,   ToolAntiseptic, Moment::Any,  &Z::sprayGerms},
        {kBody,   kAnyTool,       Moment::Any,  &Z::sendToolBack},
        {kArms,   ToolIceBag,     Moment::Drop, &Z::iceBag},
        {kArms,   ToolInsect,     Moment::Drag, &Z::insectSpray},
        {kArms,   ToolBandage,    Moment::Drop, &Z::bandageOnArm},
        {kArms,   ToolPlaster,    Moment::Drop, &Z::plaster},
        {kArms,   ToolTweezer,    Moment::Any,  &Z::tweezers},
        {kArms,   kAnyTool,       Moment::Drop, &Z::sendToolBack},
    };
    // clang-format on
    if (zoomPart < ZoomPartEye || zoomPart > ZoomPartBody) {
        return nullptr;
    }
    for (const Row& row : kRows) {
        if ((row.views & viewBit(zoomPart)) != 0 &&
            (row.tool == kAnyTool || row.tool == toolCode) && applies(row.when, dropped)) {
            return row.use;
        }
    }
    return nullptr;
}

bool CharacterZoomLayer::treatPart(int zoomPart, engine::Sprite* tool, bool dropped) {
    auto* item = dynamic_cast<AbstractItem*>(tool);
    if (item == nullptr || !bodyZoom_) {
        return false;
    }
    const Use use = useFor(zoomPart, item->getTag(), dropped);
    return use != nullptr && (this->*use)(item, dropped);
}

bool CharacterZoomLayer::sendToolBack(AbstractItem*, bool) {
    menuBackToDefault();
    return false;
}

// --- Where things are ----------------------------------------------------------------

// Tools sit on the menu's pages; treatments compare window positions.
engine::Point CharacterZoomLayer::toolPoint(const engine::Node* tool) const {
    return worldOf(tool);
}

engine::Point CharacterZoomLayer::worldOf(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent != nullptr ? parent->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

engine::Point CharacterZoomLayer::inZoom(engine::Point world) const {
    return bodyZoom_ ? bodyZoom_->convertToNodeSpace(world) : world;
}

void CharacterZoomLayer::disableButtons() {
    if (delegate_ != nullptr) {
        delegate_->disableZoomBtn(true);
    }
}

// --- Cures on their timers -----------------------------------------------------------

void CharacterZoomLayer::holdCure(Cure key, std::function<void()> cure) {
    heldCures_.emplace(key, std::move(cure));  // a cure already held stays as it is
}

void CharacterZoomLayer::cureAfter(Cure key, float seconds, std::function<void()> cure) {
    if (heldCures_.count(key) != 0) {
        return;
    }
    holdCure(key, std::move(cure));
    runAction(
        engine::Sequence::create({engine::DelayTime::create(seconds),
                                  engine::CallFunc::create([this, key] { finishCure(key); })}));
}

void CharacterZoomLayer::finishCure(Cure key) {
    auto found = heldCures_.find(key);
    if (found == heldCures_.end()) {
        return;
    }
    std::function<void()> cure = std::move(found->second);
    heldCures_.erase(found);
    cure();
}

bool CharacterZoomLayer::isCureUnderWay() const {
    return !heldCures_.empty() || benpiPending_;
}

// The player may leave a view (or the heal sequence may clear it) while a
// cure waits for its timer. A held cure is one the player has already
// given (the drops are in, the germs gone, the splinter in the tweezers, the
// ice or the bandage on): it must not be lost with the view, or a complaint
// could be marked cured without the heal sequence that ends the visit. The
// toilet sequence is different: it is stopped and can simply be run again.
void CharacterZoomLayer::finishHeldCures() {
    while (!heldCures_.empty()) {
        finishCure(heldCures_.begin()->first);
    }
}

// Each view starts with none of its treatments under way, however the last
// visit to it ended.
void CharacterZoomLayer::resetTreatments(int zoomPart) {
    finishHeldCures();
    switch (zoomPart) {
        case ZoomPartEye:
            leftDropApplied_ = rightDropApplied_ = rightEyeTreating_ = false;
            break;
        case ZoomPartMouth:
            brushCount_ = {};
            brushLock_ = {};
            mouthGermKilled_ = {};
            break;
        case ZoomPartRightArm:
        case ZoomPartLeftArm:
            insectDone_ = isTogeGrabbed_ = isSplinterHeld_ = false;
            isTweezerBusy_ = false;
            zoomTweezer_.reset();
            togeSprite_.reset();
            splinterTweezer_.reset();
            castUnder_.reset();
            castOver_.reset();
            break;
        case ZoomPartBody:
            gutGermKilled_ = lungGermKilled_ = stomachGermKilled_ = {};
            break;
        default:
            break;
    }
}

// The tool a treatment used is back with the menu. A tool the player has
// picked up since keeps following the finger.
void CharacterZoomLayer::releaseMoveFlag() {
    if (menu_ != nullptr && menu_->getDraggedItem() == nullptr) {
        menu_->setMoveFlag(false);
    }
}

void CharacterZoomLayer::doneBackIceBag() {
    releaseMoveFlag();
}
