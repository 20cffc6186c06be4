#pragma once

// The patient's voice lines as the room and the tool menu use them: a line
// played "after stopping the patient" stops every line first (the bank's
// stop-all does nothing), so two lines never talk over each other.
class PatientVoice {
  public:
    // Stops all seven lines of the voice bank.
    static void stopAll();
    // Stops all lines, then plays `line` (2-7) of the selected patient.
    static void say(int line);
    // True while the visit has a cold (plain or feverish) that is not cured
    // yet: the patient's complaints then end in a sniff or a cough.
    static bool hasCold();
};
