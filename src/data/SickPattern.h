#pragma once

#include <optional>
#include <string>
#include <vector>

// One entry of "sickpattern.plist": the complaints of a visit (disease ids
// as the file writes them) and the advice shown when they are all cured.
struct SickPattern {
    std::vector<std::string> diseaseIds;
    int adviceImgId = 0;
    int adviceTxtId = 0;

    // Every pattern of the file, in file order. A damaged pattern (not two
    // arrays, fewer than two advice ids, a non-number advice id) is logged
    // once and comes back as nullopt, so that indices stay those of the file.
    // A missing or malformed file gives an empty list.
    static std::vector<std::optional<SickPattern>> readAll(const std::string& fileName);
};
