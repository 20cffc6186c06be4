/*
 * Stateless helpers that trim text, cut comments, read whole files, hash bytes and print a hash as
 * fixed-width hex.
 */
#include "TextUtil.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace artgen {

std::string trim(const std::string& text) {
    const char* space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string::npos) {
        return "";
    }
    const auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

std::string stripComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // "a=1 # x" is cut to "a=1 ", leaving the space for trim.
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

bool readFile(const std::string& path, std::string& out) {
    // Binary mode avoids line-end translation, so the text matches the bytes on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

std::uint64_t fnv1a(const std::string& data) {
    std::uint64_t hash = 14695981039346656037ull;
    // Unsigned bytes keep values from 0x80 up from sign-extending into the hash's high bits.
    for (unsigned char c : data) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string hex64(std::uint64_t value) {
    // Sixteen digits and the closing null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace artgen
