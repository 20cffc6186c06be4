#pragma once

// What the examination room is doing, in one place.
//
// A visit goes through phases in order: the patient walks in, the medical
// note opens for the first time, the note hands the controls over (the tool
// menu and the stethoscope are introduced), and the examination goes on
// with the controls on. The note's first hand-over normally switches the
// controls on at once; should it switch them off first, the introductions
// still happen then, and the controls come on with the next hand-over.
//
// During the examination three conditions can overlap: the note is down, a
// zoom view (or the zoom picker) is open, and a heal sequence or the result
// card runs (busy). The room asks the state, not the flags, what it may do.
class RoomState {
  public:
    enum class Phase { WalkIn, Note, Introduced, Examination };

    Phase getPhase() const { return phase_; }
    // The note opens for the first time.
    void noteOpened();
    // The note hands the controls over; true the first time only, when the
    // menu and the stethoscope are to be introduced.
    bool introduce();
    // The controls are switched on; true the first time only.
    bool enableFirstTime();
    // The controls have not been switched on yet.
    bool isFirstEnable() const { return phase_ != Phase::Examination; }
    bool isIntroPending() const { return phase_ < Phase::Introduced; }

    bool isNoteShown() const { return noteShown_; }
    void setNoteShown(bool shown) { noteShown_ = shown; }
    bool isZoomOpen() const { return zoomOpen_; }
    void setZoomOpen(bool open) { zoomOpen_ = open; }
    bool isBusy() const { return busy_; }
    void setBusy(bool busy) { busy_ = busy; }

    // The patient may complain: nothing else holds the player's attention.
    bool isPatientFree() const { return !busy_ && !zoomOpen_ && !noteShown_; }
    // Page changes of the tool menu may slide the room and relight its dots.
    bool followsToolPages() const { return !busy_; }

  private:
    Phase phase_ = Phase::WalkIn;
    // The note counts as shown from the start: it opens before anything
    // else can be touched.
    bool noteShown_ = true;
    bool zoomOpen_ = false;
    bool busy_ = false;
};
