// The room's state: the phases of a visit and what the overlapping
// conditions of the examination allow.
#include <gtest/gtest.h>

#include <string>

#include "clinic/RoomState.h"

namespace {

using Phase = RoomState::Phase;

TEST(RoomStateTest, FirstHandOverIntroducesOnceAndTheFirstEnableComesOnce) {
    struct Step {
        const char* what;
        bool enable;
        bool introduces;
        bool firstEnable;
        Phase after;
    };
    // The note hands the controls over twice; the first time switching them off.
    const Step steps[] = {{"off first", false, true, false, Phase::Introduced},
                          {"then on", true, false, true, Phase::Examination},
                          {"on again", true, false, false, Phase::Examination}};
    // One state goes through the whole table, so the rows depend on their order: each starts from
    // the phase the row before left behind.
    RoomState state;
    EXPECT_EQ(state.getPhase(), Phase::WalkIn);
    state.noteOpened();
    EXPECT_EQ(state.getPhase(), Phase::Note);
    for (const Step& step : steps) {
        EXPECT_EQ(state.introduce(), step.introduces) << step.what;
        // The && keeps enableFirstTime from being called on the "off first" row, so that row
        // cannot use up the one first enable; "then on" gets true and "on again" gets false.
        const bool first = step.enable && state.enableFirstTime();
        EXPECT_EQ(first, step.firstEnable) << step.what;
        EXPECT_EQ(state.getPhase(), step.after) << step.what;
        state.noteOpened();
        EXPECT_EQ(state.getPhase(), step.after) << "the note opening again changes nothing";
    }
}

TEST(RoomStateTest, ThePatientComplainsOnlyWhenNothingElseIsGoingOnAndBusyFreezesThePages) {
    struct Case {
        bool noteShown, zoomOpen, busy;
        bool patientFree, followsPages;
    };
    // Patient free needs all three flags false, while following the pages depends on busy alone:
    // an open zoom with busy off still follows them.
    const Case cases[] = {{false, false, false, true, true},
                          {true, false, false, false, true},
                          {false, true, false, false, true},
                          {false, false, true, false, false},
                          {true, true, true, false, false}};
    for (const Case& c : cases) {
        RoomState state;
        // Set even when false, because a new state starts with the note counted as shown and the
        // first row would otherwise not find the patient free.
        state.setNoteShown(c.noteShown);
        state.setZoomOpen(c.zoomOpen);
        state.setBusy(c.busy);
        EXPECT_EQ(state.isPatientFree(), c.patientFree);
        EXPECT_EQ(state.followsToolPages(), c.followsPages);
    }
    EXPECT_TRUE(RoomState().isNoteShown()) << "the note counts as shown from the start";
}

}  // namespace
