/*
 * Trims blanks at both ends, then accepts the text only when from_chars consumes everything that
 * remains.
 */
#include "data/PlistNumber.h"

#include <charconv>

std::optional<int> parsePlistInt(const std::string& text) {
    const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const auto last = text.find_last_not_of(blanks);
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars takes a minus but no plus, so one plus is skipped; "+-5" keeps its plus and is
    // refused.
    if (*begin == '+' && end - begin > 1 && begin[1] != '-') {
        ++begin;
    }
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || begin == end) {
        return std::nullopt;
    }
    return value;
}
