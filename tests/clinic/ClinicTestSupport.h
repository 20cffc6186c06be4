#pragma once

#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "app/AnalyticsLog.h"

class ClinicRoomLayer;
class ClinicRoomScene;
class NoteHeathPopupLayer;

namespace engine {
class Node;
}

namespace clinictest {

// The clinic screen as the waiting room opens it: a visit drawn with a fixed
// disease pattern for the chosen patient, the packaged pictures and tables
// (English), fixed random seeds, and the room scene pushed as the first
// scene of the run, so that it is shown at once.
class ClinicTest : public HeadlessFixture {
  protected:
    // The note opens this many frames after the room is first shown.
    static constexpr int kNoteFrame = 330;

    void SetUp() override;
    void TearDown() override;

    // Draws a visit and shows the room; returns the room.
    ClinicRoomLayer* enterRoom(int character = 1, int pattern = 0);
    // Steps to the frame in which the note opens; returns the note.
    NoteHeathPopupLayer* waitForNote();
    // Steps until the balloon is there, taps it and waits until the sheet is
    // put away and the room's controls are on.
    void startExamination();
    // Enters the room, starts the examination, lets the buttons pop in and the menu
    // settle, and forgets the sounds so far.
    void examineWith(int character, int pattern);
    // A fresh run for the next case of a table.
    void restart();
    // Taps the note's tab and lets the slide finish.
    void tapTab();
    // Shows `node` alone in a new running scene (a child of the room tested
    // on its own).
    void showAlone(engine::Node* node);

    // Frames of `seconds` (rounded to the nearest frame).
    static int framesOf(double seconds);
    void clearAudio();
    // Analytics since SetUp as "view NAME" / "event CATEGORY/ACTION/LABEL/VALUE".
    static std::vector<std::string> analytics();

    ClinicRoomScene* scene_ = nullptr;
    ClinicRoomLayer* room_ = nullptr;
    NoteHeathPopupLayer* note_ = nullptr;
};

}  // namespace clinictest
