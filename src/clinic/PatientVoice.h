#pragma once

// The patient's voice lines as the room and the tool menu use them. The
// voice bank keeps one slot per line and its stop-all does nothing, so a
// line played "after stopping the patient" must stop every line itself, or
// two lines would talk over each other.
class PatientVoice {
  public:
    // Stops all seven lines of the voice bank.
    static void stopAll();
    // Stops all lines, then plays `line` (2-7) of the selected patient.
    static void say(int line);
};
