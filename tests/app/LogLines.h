/*
 * Lets a test ask whether an exact line was logged: hasLine searches the strings that loggedLines
 * builds, by whole-string equality, so part of a message does not match.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "LogCapture.h"

// What a capture holds, one "tag: message" string a line.
inline std::vector<std::string> loggedLines(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.lines()) {
        lines.push_back(line.tag + ": " + line.message);
    }
    return lines;
}

inline bool hasLine(const LogCapture& log, const std::string& line) {
    const auto lines = loggedLines(log);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
