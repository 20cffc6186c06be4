#pragma once

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

// Helpers shared by all screens: the language directory, the localised
// strings (mostly file names of localised pictures), the help and advice
// texts, and the greyed copy of a button picture used as its pressed image.
// Each table is read once per process, on first use, in the language of
// that moment.
class Common {
  public:
    // "plistfile/jp/" on a Japanese device, "plistfile/en/" otherwise.
    static std::string getLocalPath();
    // The value under `key` in "LocalizeText.plist"; "" for an absent key.
    // The text lives as long as the process.
    static const std::string& getLocalString(const std::string& key);
    // getLocalString for a value used as a picture name: "" (and one log
    // line) when the name would lead outside the resource tree (absolute,
    // "..", a backslash).
    static const std::string& getLocalPicture(const std::string& key);
    // Entry i is the text of help page i + 1.
    static const std::vector<std::string>& getLocalArrayHelp();
    // Entry i is the advice text with id i + 1.
    static const std::vector<std::string>& getLocalArrayResult();
    // A new autoreleased sprite of `file`, darkened to (211, 211, 211).
    static engine::Sprite* setGrayFromSpriteImage(const std::string& file);

    // Forgets the three tables so that tests can read them again.
    static void resetCachesForTests();
};
