#pragma once

#include <ostream>
#include <string>
#include <vector>

// How the game plays a file, which decides what "sane" means for it.
enum class SoundUse { Effect, Voice, MusicOnce, MusicLoop };

// What a sound is for decides how loud it is: buttons quietest, then the
// tools (and everything else that answers a touch), the cure chimes, and
// the final fanfare loudest; music sits under the voices.
enum class SoundRole { Button, Tool, Cure, Fanfare, Voice, Music };

// One sound file the game asks for by name.
struct ExpectedSound {
    std::string name;
    std::string dir;  // search-path directory it is packaged in
    SoundUse use;
    double minSeconds;
    double maxSeconds;
    SoundRole role = SoundRole::Tool;
};

// Every sound file the game names, with where it lives and how long it may be.
std::vector<ExpectedSound> expectedSounds();

// Voice line `line` of the patient at selection-screen position `position`,
// and a complaint (line 3 or 4) as said with a cold.
std::string voiceFileName(int position, int line);
std::string coldVoiceFileName(int position, int line);

// Names the file in test output instead of dumping its bytes.
inline void PrintTo(const ExpectedSound& s, std::ostream* os) {
    *os << s.dir << "/" << s.name;
}
