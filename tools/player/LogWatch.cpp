/*
 * Takes over the engine's log sink for the object's lifetime: each message is printed to stderr,
 * then kept if its priority or its wording tells of trouble. The sink captures this, so the
 * destructor has to remove it before the object is gone.
 */
#include "LogWatch.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/platform/Log.h"

namespace {

constexpr const char* kFaultWords[] = {"cannot", "can't",     "missing", "error",
                                       "failed", "not found", "no such", "invalid"};

char priorityLetter(engine::Log::Priority priority) {
    constexpr const char kLetters[] = "VDIWE";
    return kLetters[static_cast<int>(priority)];
}

std::string lowered(std::string text) {
    // tolower needs a value in unsigned char range, and a byte of UTF-8 text may be negative as a
    // plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

LogWatch::LogWatch() {
    engine::Log::setSink(
        [this](engine::Log::Priority p, const std::string& tag, const std::string& message) {
            std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(p), tag.c_str(), message.c_str());
            // The engine reports trouble at warning or error priority.
            if (p >= engine::Log::Priority::Warn || isFault(message)) {
                faults_.push_back(message);
            }
        });
}

LogWatch::~LogWatch() {
    engine::Log::setSink({});
}

// A substring test without regard to case: "Cannot open" matches through "cannot".
bool LogWatch::isFault(const std::string& message) {
    const std::string text = lowered(message);
    return std::any_of(std::begin(kFaultWords), std::end(kFaultWords),
                       [&text](const char* word) { return text.find(word) != std::string::npos; });
}
