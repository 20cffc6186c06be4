/*
 * Takes the pattern option out of the argument list in one pass, in either spelling. When it is
 * given more than once, the last number wins.
 */
#include "app/PatternOption.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kOption = "--pattern";

// The whole text must be a number: "12x" stops early, "" and an overflowing number give an error
// code, and "-1" parses but is below zero.
bool parseIndex(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= 0;
}

void removeArguments(int& argc, char** argv, int at, int count) {
    for (int i = at; i + count <= argc; ++i) {
        argv[i] = argv[i + count];  // also moves the terminating null
    }
    argc -= count;
}

}  // namespace

bool PatternOption::extract(int& argc, char** argv, std::optional<int>& pattern,
                            std::string& error) {
    pattern.reset();
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        int taken = 0;
        std::string_view value;
        if (arg == kOption) {
            taken = 2;
            value = i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
        } else if (arg.substr(0, kOption.size() + 1) == "--pattern=") {
            // Compares the first ten characters, the option's nine and the equals sign.
            taken = 1;
            value = arg.substr(kOption.size() + 1);
        } else {
            continue;
        }
        int index = 0;
        if (!parseIndex(value, index)) {
            error =
                "--pattern needs a pattern number (0 or more), got \"" + std::string(value) + "\"";
            return false;
        }
        pattern = index;
        removeArguments(argc, argv, i, taken);
        // The next argument has moved into slot i, so the loop must look at i again.
        --i;
    }
    return true;
}
