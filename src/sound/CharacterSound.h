#pragma once

#include <string>

#include "sound/SoundBank.h"

// The patient's seven voice lines. Files are numbered by the patient's
// position on the character selection screen, which differs from the
// `Character` value for patients 5, 6 and 7 (see positionOfCharacter). Line 1
// is played by position, the other lines by `Character` value. One slot per
// line, shared by all patients: pause, resume and stop of a line reach the
// latest play of that line, whoever spoke it.
class CharacterSound : public SoundBank {
  public:
    static constexpr int kLines = 7;

    static CharacterSound* create(int character);
    CharacterSound();

    // Preloads the seven lines of `character` (1 to 7); any other value
    // preloads nothing.
    bool init(int character);

    // Position on the selection screen of a `Character` value; 0 when out of range.
    static int positionOfCharacter(int character);
    // File of voice line `line` at selection position `position`.
    static std::string voiceFile(int position, int line);
    // File of complaint line `line` (3 or 4) at `position` as said with a
    // cold: the same words, then a sniff or a cough. Loaded when first played.
    static std::string coldVoiceFile(int position, int line);

    void play_characterX_1_effect(int position);
    void play_characterX_2_effect(int character) { playLine(character, 2); }
    void play_characterX_3_effect(int character) { playLine(character, 3); }
    void play_characterX_4_effect(int character) { playLine(character, 4); }
    void play_characterX_5_effect(int character) { playLine(character, 5); }
    void play_characterX_6_effect(int character) { playLine(character, 6); }
    void play_characterX_7_effect(int character) { playLine(character, 7); }
    // Complaint line 3 or 4 of `character`; while the patient `hasCold` the
    // cold version of it. Either one plays in the line's own slot, so the
    // line's pause, resume and stop reach it.
    void playComplaint(int character, int line, bool hasCold);

    void pause_characterX_1_effect() const { pauseSlot(0); }
    void pause_characterX_2_effect() const { pauseSlot(1); }
    void pause_characterX_3_effect() const { pauseSlot(2); }
    void pause_characterX_4_effect() const { pauseSlot(3); }
    void pause_characterX_5_effect() const { pauseSlot(4); }
    void pause_characterX_6_effect() const { pauseSlot(5); }
    void pause_characterX_7_effect() const { pauseSlot(6); }

    void resume_characterX_1_effect() const { resumeSlot(0); }
    void resume_characterX_2_effect() const { resumeSlot(1); }
    void resume_characterX_3_effect() const { resumeSlot(2); }
    void resume_characterX_4_effect() const { resumeSlot(3); }
    void resume_characterX_5_effect() const { resumeSlot(4); }
    void resume_characterX_6_effect() const { resumeSlot(5); }
    void resume_characterX_7_effect() const { resumeSlot(6); }

    void stop_characterX_1_effect() const { stopSlot(0); }
    void stop_characterX_2_effect() const { stopSlot(1); }
    void stop_characterX_3_effect() const { stopSlot(2); }
    void stop_characterX_4_effect() const { stopSlot(3); }
    void stop_characterX_5_effect() const { stopSlot(4); }
    void stop_characterX_6_effect() const { stopSlot(5); }
    void stop_characterX_7_effect() const { stopSlot(6); }

    // Does nothing: voice lines are stopped one by one.
    void stopAllSound() {}
    // Stops every line; what "stop the patient, then say a line" needs, so
    // that two lines never talk over each other.
    void stopAllLines() const {
        for (size_t slot = 0; slot < static_cast<size_t>(kLines); ++slot) {
            stopSlot(slot);
        }
    }

  private:
    void playLine(int character, int line);
    void playAtPosition(int position, int line);
};
