#pragma once

#include "engine/scene/Node.h"

class ClinicRoomLayer;

// The celebration after each cure, a child of the room: the healing
// background and the patient's healed look, five lights coming on one by one
// with rising chimes, then either the lights going out again and the room
// coming back (more complaints left), or a sixth light, the patient's thanks
// and the result card (the last cure).
//
// Only one sequence plays at a time. A cure handed over while one plays
// waits and starts its own sequence when the room is back; once the last
// cure's sequence has begun, later hand-overs are dropped, so the result card
// comes once.
class HealSequence : public engine::Node {
  public:
    static constexpr float kLightStep = 0.5f;
    static constexpr float kNormalHold = 3.5f;
    static constexpr float kIdleRestartDelay = 0.8f;
    static constexpr float kThanksDelay = 1.7f;
    static constexpr float kCardDelay = 0.6f;

    static HealSequence* create(ClinicRoomLayer* room);
    bool init(ClinicRoomLayer* room);

    // The room's showHealLayer: true plays a sequence (or queues it), false
    // puts the room back from the healing background when none plays.
    void showHealLayer(bool show);

    // --- The steps, in the order they run ---------------------------------
    void runNormalAction();
    void runFullAction();
    void setFlag();
    void showLight(int number);  // 1-5
    void showItems();
    void playSound(int number);  // 1-6
    void hiddenHealLayer();
    void waitingback();
    void runSoundDone();

    // --- State, for the room and tests -------------------------------------
    // From the start of a sequence until the room is back (or, after the
    // last cure, for good).
    bool isRunning() const { return running_; }
    bool getIsGameCleared() const { return gameCleared_; }
    bool getIsLightsOn() const { return lightsOn_; }
    // Cures waiting for the running sequence to end.
    int getPendingCures() const { return pendingCures_; }
    // Sequences started in this room.
    int getSequenceCount() const { return sequenceCount_; }

  private:
    void start();
    void restoreRoom();
    void setToolMenuTouch(bool on);
    void setZoomViewShown(bool shown);
    void startPending();

    ClinicRoomLayer* room_ = nullptr;  // the parent; not owned
    bool running_ = false;
    bool gameCleared_ = false;
    bool lightsOn_ = false;
    bool toolMenuTouchBefore_ = false;
    int pendingCures_ = 0;
    int sequenceCount_ = 0;
};
