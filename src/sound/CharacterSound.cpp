/*
 * Turns a patient and a line number into a voice file and plays it in the slot of that line.
 * Character values are first mapped to selection positions, because file names use positions.
 * Slots number line - 1, and the file is chosen at each play, so the bank holds slots but no file
 * list.
 */
#include "sound/CharacterSound.h"

#include <vector>

#include "engine/core/Create.h"
#include "engine/io/FileUtils.h"

CharacterSound* CharacterSound::create(int character) {
    return engine::create<CharacterSound>(character);
}

CharacterSound::CharacterSound() : SoundBank(static_cast<size_t>(kLines)) {}

bool CharacterSound::init(int character) {
    const int position = positionOfCharacter(character);
    // An unknown character still counts as success: the slots exist already, and only the
    // preloading is skipped.
    if (position == 0) {
        return true;
    }
    std::vector<std::string> lines;
    for (int line = 1; line <= kLines; ++line) {
        lines.push_back(voiceFile(position, line));
    }
    preload(lines);
    return true;
}

int CharacterSound::positionOfCharacter(int character) {
    // Patients 5, 6 and 7 sit at positions 6, 7 and 5 of the selection screen.
    static constexpr int kPositions[] = {0, 1, 2, 3, 4, 6, 7, 5};
    // Index 0 is filler so that the character value indexes the table directly: 5 gives 6, and 7
    // gives 5.
    return character >= 1 && character <= 7 ? kPositions[character] : 0;
}

std::string CharacterSound::voiceFile(int position, int line) {
    // Two recordings carry an extra _1 in their names; the other lines follow the plain pattern,
    // such as chara2_3.ogg.
    if (position == 1 && line == 4) {
        return "chara1_4_1.ogg";
    }
    if (position == 4 && line == 5) {
        return "chara4_5_1.ogg";
    }
    return "chara" + std::to_string(position) + "_" + std::to_string(line) + ".ogg";
}

std::string CharacterSound::coldVoiceFile(int position, int line) {
    return "chara" + std::to_string(position) + "_" + std::to_string(line) + "_cold.ogg";
}

void CharacterSound::playComplaint(int character, int line, bool hasCold) {
    const int position = positionOfCharacter(character);
    if (position == 0 || (line != 3 && line != 4)) {
        return;
    }
    // A resource tree made before the cold lines existed still has the
    // plain ones: the patient then complains without the sniff.
    const std::string cold = coldVoiceFile(position, line);
    const bool useCold = hasCold && engine::FileUtils::instance().isFileExist(cold);
    playFileInSlot(useCold ? cold : voiceFile(position, line), static_cast<size_t>(line - 1));
}

void CharacterSound::play_characterX_1_effect(int position) {
    playAtPosition(position, 1);
}

void CharacterSound::playLine(int character, int line) {
    playAtPosition(positionOfCharacter(character), line);
}

void CharacterSound::playAtPosition(int position, int line) {
    if (position < 1 || position > 7) {
        return;
    }
    playFileInSlot(voiceFile(position, line), static_cast<size_t>(line - 1));
}
