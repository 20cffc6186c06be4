/*
 * Builds the floating-point to_chars and from_chars on snprintf and strtod. The float and double
 * overloads forward to two templates. Writing raises the precision until the text reads back
 * equal, and reading parses a bounded copy and maps the stop position back into the caller's
 * range.
 */
#include "engine/platform/web/StdCompat.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

_LIBCPP_BEGIN_NAMESPACE_STD

namespace {

template <typename T>
to_chars_result writeShortest(char* first, char* last, T value, int maxDigits) {
    char buffer[64];
    int length = 0;
    // For 0.25 one digit reads back as another number and two give "0.25", so the loop ends with
    // length 4. NaN never equals itself, so it needs its own test to stop.
    for (int digits = 1; digits <= maxDigits; ++digits) {
        length = std::snprintf(buffer, sizeof(buffer), "%.*g", digits, static_cast<double>(value));
        T back = static_cast<T>(std::strtod(buffer, nullptr));
        if (back == value || std::isnan(value)) {
            break;
        }
    }
    // The size is checked before the copy, so a range that is too short is left unwritten. No
    // terminating zero is added.
    if (length < 0 || length > last - first) {
        return {last, errc::value_too_large};
    }
    std::memcpy(first, buffer, static_cast<size_t>(length));
    return {first + length, errc()};
}

// strtod stops at the first character it cannot read; the text is copied so
// that it never reads past `last`. Like from_chars, a leading '+', blanks,
// "0x" and "inf"/"nan" spellings beyond strtod's are not special-cased:
// only a leading sign or digit or '.' is accepted.
template <typename T>
from_chars_result readNumber(const char* first, const char* last, T& value) {
    if (first == last ||
        !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '-' || *first == '.')) {
        return {first, errc::invalid_argument};
    }
    std::string text(first, last);
    if (text.find_first_of("xX") != std::string::npos) {
        text = text.substr(0, text.find_first_of("xX"));
    }
    char* end = nullptr;
    errno = 0;
    double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) {
        return {first, errc::invalid_argument};
    }
    // The copy begins at first, so offsets match: "0x10" is cut to "0" and stop points at the x.
    const char* stop = first + (end - text.c_str());
    // This must come before the cast, since 1e39 fits a double but not a float. On an error value
    // keeps its old content.
    if (errno == ERANGE || std::fabs(read) > static_cast<double>(numeric_limits<T>::max())) {
        return {stop, errc::result_out_of_range};
    }
    value = static_cast<T>(read);
    return {stop, errc()};
}

}  // namespace

// Nine significant digits are enough to bring back any float, and 17 any double, so the loop finds
// a match by then.
to_chars_result to_chars(char* first, char* last, float value) {
    return writeShortest(first, last, value, 9);
}

to_chars_result to_chars(char* first, char* last, double value) {
    return writeShortest(first, last, value, 17);
}

from_chars_result from_chars(const char* first, const char* last, float& value) {
    return readNumber(first, last, value);
}

from_chars_result from_chars(const char* first, const char* last, double& value) {
    return readNumber(first, last, value);
}

_LIBCPP_END_NAMESPACE_STD
