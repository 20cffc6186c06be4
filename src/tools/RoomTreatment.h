#pragma once

#include <array>

#include "data/DiseaseId.h"
#include "engine/core/Point.h"
#include "engine/scene/Node.h"

class AbstractCharacter;
class AbstractItem;
class ClinicRoomDelegate;
class ScrollMenuLayer;

namespace engine {
class Sprite;
}

// What a tool dragged out of the tool menu does: on every move and when it
// is let go, over the whole patient in the room view or over a zoom view.
// Which tool is aimed at which place, how close it must come, which
// complaint it cures and what it does then are all read from one table
// (rules()); the tool classes only play their own animations.
//
// A child of the tool menu: the timed steps (the ice on the head, the cream
// fading, the hand-over of a cure to the room) run on it. A cure is handed to
// the room's heal sequence, unless the patient is walking to or from the
// X-ray corner: then the store's hold flag stays set and the walk's end hands
// it over.
class RoomTreatment : public engine::Node {
  public:
    // Where the held tool is aimed in the room view.
    enum class Target {
        None,
        Mouth,      // the mouth, 50 points lower
        FaceTop,    // the top centre of the face
        FaceBox,    // anywhere on the face
        EyeBox,     // the eyes' box
        RashSpots,  // the three rash spots on the face
    };
    // What it does while dragged there.
    enum class DragUse { None, OpenMouth, Spray, Brush, Drops, Measure, Cream, Wipe };
    // What it does when let go outside the zoom views it is handed to.
    enum class ReleaseUse { Return, GiveMedicine, SprayBack, DropsBack, IceOnHead, Forget, Wrap };
    // Sets of zoom views, one bit per ZoomPart code.
    using ZoomParts = unsigned;
    static constexpr ZoomParts zoomBit(int part) { return 1u << part; }
    static constexpr ZoomParts kNoZoom = 0;
    static constexpr ZoomParts kEyeZoom = 1u << 1;
    static constexpr ZoomParts kMouthZoom = 1u << 2;
    static constexpr ZoomParts kArmZooms = (1u << 3) | (1u << 4);
    static constexpr ZoomParts kBodyZoom = 1u << 5;
    static constexpr ZoomParts kAnyZoom = kEyeZoom | kMouthZoom | kArmZooms | kBodyZoom;

    // Distance window of a hit: above `over`, below `under` (or up to it
    // when `underIncluded`).
    struct Reach {
        float over = 0;
        float under = 0;
        bool underIncluded = false;
        bool contains(float d) const {
            return d > over && (underIncluded ? d <= under : d < under);
        }
    };
    struct Rule {
        int tool;
        Target target;
        Reach reach;
        // Complaints it cures in the room view, the first one found wins; 0 unused.
        std::array<int, 2> cures;
        DragUse drag;
        ReleaseUse release;
        // Zoom views that treat the tool while it is dragged over them, and
        // those it is handed to when let go there (whose answer is the hit
        // unless `zoomAnswerUnused`).
        ZoomParts zoomDrag;
        ZoomParts zoomRelease;
        bool zoomAnswerUnused;
    };
    static constexpr int kRuleCount = 12;
    static const std::array<Rule, kRuleCount>& rules();
    // The row of `tool`, or nullptr for a code that is no tool.
    static const Rule* ruleFor(int tool);

    // Complaint ids of the room view.
    static constexpr int kCold = DiseaseId::kCold;
    static constexpr int kFeverishCold = DiseaseId::kFeverishCold;
    static constexpr int kRash = DiseaseId::kRash;
    static constexpr int kBump = DiseaseId::kBump;
    static constexpr int kNosebleed = DiseaseId::kNosebleed;

    // Seconds.
    static constexpr float kSprayReaction = 0.4f;
    static constexpr float kBrushReaction = 0.9f;
    static constexpr float kCureHandOverDelay = 2.0f;
    static constexpr float kRashHandOverDelay = 0.5f;
    static constexpr float kIceStayAfterHandOver = 5.0f;
    // A rub counts once the finger moved this far from the last one.
    static constexpr float kRubStep = 5;
    // The plaster wraps nothing when let go this close to its slot.
    static constexpr float kPlasterSlack = 20;

    static RoomTreatment* create(ScrollMenuLayer* menu);
    bool init(ScrollMenuLayer* menu);

    // The menu's treatCharacter, treatZoomCharacter and runAnimationTreatItem.
    void treatCharacter(engine::Point p);
    void treatZoomCharacter(engine::Point p);
    void runAnimationTreatItem(int toolCode, engine::Point p);

    // --- Timed steps ------------------------------------------------------------
    void runTreatRash();
    void checkFinishRash();
    void showIceItem();
    void hideIceItem();
    void showBackTarget();
    void showOther();
    void showCureDisease();
    void setHealDisease();
    void showHealLayer();

    // --- State, for tests -----------------------------------------------------
    bool getIsHit() const { return hit_; }
    bool getIsOnFace() const { return onFace_; }
    bool getIsIceShown() const { return iceShown_; }
    bool isRashSpotTreated(int index) const { return rashTreated_[index]; }
    // Where the held tool is aimed at for `target`, in world coordinates.
    engine::Point targetPoint(Target target) const;
    // The held tool's anchor in world coordinates.
    static engine::Point worldPositionOf(const engine::Node* node);

  private:
    enum class HeadIce { None, Fever, Bump };

    AbstractCharacter* patient() const;
    ClinicRoomDelegate* delegate() const;
    AbstractItem* heldTool() const;
    void startDragIfNew(AbstractItem* tool);

    void openMouth(AbstractItem* tool, const Rule& rule);
    void rub(AbstractItem* tool, engine::Point p, const Rule& rule);
    void drop(AbstractItem* tool);
    void measureIce(AbstractItem* tool, const Rule& rule);
    void cream(AbstractItem* tool, const Rule& rule);
    void wipe(AbstractItem* tool, const Rule& rule);
    void treatRashSpot(int index);

    bool letGoWith(ReleaseUse use, bool inRoom, engine::Point p);
    bool giveMedicine(bool inRoom);
    bool sprayBack();
    bool dropsBack();
    bool iceOnHead(bool inRoom);
    void wrap(engine::Point p);

    // A complaint was cured: hand it to the room later, or hold it while
    // the patient walks to or from the X-ray corner.
    void cureFound(float delay);
    void returnToolLater(float seconds);
    void returnTool(AbstractItem* tool);
    void fadeHeadIce(bool handedOverNow);
    HeadIce headIceTarget() const;
    static bool hasUncured(int diseaseId);

    ScrollMenuLayer* menu_ = nullptr;  // the parent; not owned
    AbstractItem* lastTool_ = nullptr;
    bool hit_ = false;
    bool onFace_ = false;
    bool sprayRunning_ = false;
    bool brushRunning_ = false;
    engine::Point lastRubPoint_;
    std::array<bool, 3> rashTreated_{};
    bool iceShown_ = false;
    bool iceTargetRemembered_ = false;
    engine::Point iceTargetPoint_;
    HeadIce headIce_ = HeadIce::None;
};
