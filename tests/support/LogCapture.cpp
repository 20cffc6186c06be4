/*
 * Collects the engine's log lines while the object lives, so that tests can search or read them.
 */
#include "LogCapture.h"

namespace enginetest {

LogCapture::LogCapture() {
    // The sink keeps `this`, so the destructor has to remove it before the object goes.
    engine::Log::setSink(
        [this](engine::Log::Priority p, const std::string& tag, const std::string& message) {
            lines_.push_back(Line{p, tag, message});
        });
}

LogCapture::~LogCapture() {
    engine::Log::setSink({});
}

size_t LogCapture::count(const std::string& text) const {
    size_t n = 0;
    for (const Line& line : lines_) {
        // Counts matching lines, not occurrences within one.
        if (line.message.find(text) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

std::vector<std::string> LogCapture::messages() const {
    std::vector<std::string> out;
    for (const Line& line : lines_) {
        out.push_back(line.message);
    }
    return out;
}

}  // namespace enginetest
