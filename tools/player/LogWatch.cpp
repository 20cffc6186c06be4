#include "LogWatch.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/platform/Log.h"

namespace {

constexpr const char* kFaultWords[] = {"cannot", "can't",     "missing", "error",
                                       "failed", "not found", "no such", "invalid"};

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

LogWatch::LogWatch() {
    engine::Log::setSink(
        [this](engine::Log::Priority, const std::string& tag, const std::string& message) {
            std::fprintf(stderr, "D/%s: %s\n", tag.c_str(), message.c_str());
            if (isFault(message)) {
                faults_.push_back(message);
            }
        });
}

LogWatch::~LogWatch() {
    engine::Log::setSink({});
}

bool LogWatch::isFault(const std::string& message) {
    const std::string text = lowered(message);
    return std::any_of(std::begin(kFaultWords), std::end(kFaultWords),
                       [&text](const char* word) { return text.find(word) != std::string::npos; });
}
