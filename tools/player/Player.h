#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CureBook.h"
#include "Finger.h"
#include "PlayerLevels.h"
#include "ToolDrag.h"

class CharacterSelectedLayer;
class ClinicRoomLayer;
class HomeLayer;
struct ToolInfo;

namespace engine {
class Node;
}

// Plays the game the way a child does, one frame at a time, through the
// same touches a finger gives: it looks at the running screen's nodes
// (buttons, portraits, the patient's parts, the tools in the tray, the
// result card) and taps or drags there. It reads which complaints the
// patient has (as the medical note tells the child) and whether they are
// cured, and changes no game state itself. Run frame() before every frame.
class Player {
  public:
    struct Options {
        int visits = 1;
        // Patterns drawn for the visits in turn (the --pattern option for
        // each visit); empty leaves the draw to the game.
        std::vector<int> patterns;
        // Virtual seconds one visit may take before the player gives up.
        double visitSeconds = 150;
    };

    struct Visit {
        int patient = 0;
        int pattern = -1;
        int complaints = 0;   // drawn for the visit
        int cures = 0;        // heal sequences seen
        bool cured = false;   // every complaint cured
        bool card = false;    // the result card came and was tapped
        bool marked = false;  // the patient's clear mark was set afterwards
        double seconds = 0;
        PlayerLevels levelsAfter;  // back in the waiting room (or home)
    };

    // Screens the player reached, in order, for the report and for shots.
    using ShotFn = std::function<void(const std::string& name)>;

    explicit Player(Options options);
    ~Player();

    void frame();
    bool finished() const { return finished_; }
    bool failed() const { return !problems_.empty(); }
    const std::vector<std::string>& problems() const { return problems_; }
    const std::vector<Visit>& visits() const { return visits_; }
    // Set when the seventh cleared patient left: every clear mark was set.
    bool sawAllMarksSet() const { return allMarksSeen_; }
    int homeReturns() const { return homeReturns_; }
    const std::vector<PlayerLevels>& homeLevels() const { return homeLevels_; }
    void setShots(ShotFn shots) { shots_ = std::move(shots); }

  private:
    void look();
    void splash();
    void home(HomeLayer* layer);
    void waitingRoom(CharacterSelectedLayer* layer);
    void room(ClinicRoomLayer* room);
    bool cureNext(ClinicRoomLayer* room);
    bool takeTool(ClinicRoomLayer* room, int complaint);
    bool lookWithXRay(ClinicRoomLayer* room, int complaint);
    bool openView(ClinicRoomLayer* room, int part, const ToolInfo& tool);
    bool bringIntoReach(ClinicRoomLayer* room, const std::vector<ToolDrag::Aim>& aims);
    static int zoomPartOf(CureBook::View view);
    static int pickerIconOf(int part);
    void endVisit(ClinicRoomLayer* room);
    void arrivedInWaitingRoom();
    void arrivedHome();
    void fail(const std::string& problem);

    void tap(engine::Point design);
    void tapNode(const engine::Node* node);
    void pause(double seconds);
    void shot(const std::string& name);
    double now() const;

    Options options_;
    Finger finger_;
    std::unique_ptr<ToolDrag> drag_;
    ShotFn shots_;
    int frame_ = 0;
    int waitFrames_ = 0;
    bool liftNext_ = false;
    bool finished_ = false;
    std::vector<std::string> problems_;
    std::vector<Visit> visits_;
    bool inVisit_ = false;
    double visitStart_ = 0;
    int attempts_ = 0;
    int attemptComplaint_ = 0;
    int toolUses_ = 0;
    int scrolls_ = 0;
    bool examShot_ = false;
    int xRayPresses_ = 0;
    double awaitCureUntil_ = 0;
    int zoomOpenings_ = 0;
    bool cardTapped_ = false;
    bool storySkipped_ = false;
    const void* lastScreen_ = nullptr;
    bool allMarksSeen_ = false;
    int homeReturns_ = 0;
    std::vector<PlayerLevels> homeLevels_;
};
