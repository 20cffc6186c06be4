#pragma once

#include <vector>

#include "engine/core/Point.h"
#include "engine/scene/Node.h"

class ClinicRoomLayer;

namespace engine {
class FiniteTimeAction;
}

// The walk to the X-ray machine in the corner right of the examination room,
// and back. The room picture slides left (or right) while the patient bobs
// up and down on the spot; a curtain sound plays on the way, and on arrival
// the patient, an open zoom view and the zoom picker take their X-ray look.
// Pressing the X-ray button during a walk turns it round where it is.
//
// A cure found while the walk is under way is held (the tool treatment sets
// the store's flags) and handed to the heal sequence when the walk ends.
// A child of the room; it draws nothing.
class XRayWalk : public engine::Node {
  public:
    // The bob's action on the patient: it is stopped through the patient by
    // this tag, since a heal stops (and frees) every action of the patient.
    static constexpr int kBobTag = 0x5852;  // "XR"
    // The walk's action on the room picture.
    static constexpr int kWalkTag = 0x5853;
    static constexpr float kBobStepSeconds = 0.4f;
    static constexpr float kBobPauseSeconds = 0.2f;
    static constexpr int kBobsPerRound = 5;
    // The slow part of a walk from the room, the last bit into the corner.
    static constexpr float kSlowLegSeconds = 3.5f;
    static constexpr float kIntoCornerSeconds = 0.5f;
    static constexpr float kBackSlowSeconds = 4.0f;
    static constexpr float kQuickStartDelay = 0.1f;
    static constexpr float kQuickExtraSeconds = 0.1f;
    // The halfway point lies this much further along than half the way.
    static constexpr float kMidPointLead = 50;

    static XRayWalk* create(ClinicRoomLayer* room);
    using engine::Node::init;
    bool init(ClinicRoomLayer* room);

    // The X-ray button: true walks to the corner, false back to the room;
    // either turns a walk under way round from where the room picture is.
    void showXRayLayer(bool toCorner);

    // --- The steps of a walk ------------------------------------------------
    void showSoundGoToXray();
    // Arrival in the corner: the X-ray look everywhere.
    void showXrayCharacter();
    // Start of the way back: the normal look again.
    void hideXrayCharacter();
    // End of every walk: a held cure is healed, the patient stands still.
    void setIsRunning();

    // --- Geometry (room picture x positions), for the room and tests ---------
    // The whole way (the room picture's x in the corner is home - fullWay).
    float fullWay() const;
    float halfWay() const { return fullWay() / 2; }
    // The length of the quick part of a walk.
    float quickWay() const;
    float homeX() const;
    float cornerX() const { return homeX() - fullWay(); }
    // How high the room's patient bobs.
    float bobHeight() const;

    // True until a walk starts the bob, and again when the walk ends.
    bool getIsWalkAllowed() const { return walkAllowed_; }
    bool isWalking() const;

  private:
    void startBob();
    void stopBob();
    void walkToCorner(engine::Point from);
    void walkBack(engine::Point from);
    void runWalk(const std::vector<engine::FiniteTimeAction*>& steps);
    void buttonColumnTouchBack();
    // num / den, or 0 when the pictures give no way to walk.
    float share(float num, float den) const;

    ClinicRoomLayer* room_ = nullptr;  // the parent; not owned
    bool walkAllowed_ = true;
    // A cure was already on its way to the heal sequence when the walk began.
    bool cureBeforeWalk_ = false;
};
