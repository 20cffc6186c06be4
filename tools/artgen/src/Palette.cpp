/*
 * Reads key=value lines into a map that callers extend with set and query with find. A failed load
 * stops at the bad line and keeps the pairs read before it.
 */
#include "Palette.h"

#include <fstream>

#include "TextUtil.h"

namespace artgen {

bool Palette::load(const std::string& path, std::string& error) {
    path_ = path;
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open palette";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string text = trim(stripComment(line));
        if (text.empty()) {
            continue;
        }
        const auto eq = text.find('=');
        if (eq == std::string::npos || eq == 0) {
            error = path + ":" + std::to_string(number) + ": expected key=value";
            return false;
        }
        // The first '=' splits the line, so "a=b=c" stores "b=c" under "a". A repeated key takes
        // its last value.
        values_[trim(text.substr(0, eq))] = trim(text.substr(eq + 1));
    }
    return true;
}

std::optional<std::string> Palette::find(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace artgen
