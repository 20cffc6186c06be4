/*
 * Routes the engine's log into a list of "tag: message" strings for the lifetime of one object,
 * dropping the priority. The constructor installs the sink and the destructor puts an empty one
 * back, so keep one capture alive at a time.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Log.h"

// Collects what is logged while it lives.
class LogCapture {
  public:
    LogCapture() {
        // The sink holds `this`, so the object must stay where it was built until its destructor
        // has cleared the sink.
        engine::Log::setSink(
            [this](engine::Log::Priority, const std::string& tag, const std::string& message) {
                lines.push_back(tag + ": " + message);
            });
    }
    ~LogCapture() { engine::Log::setSink({}); }

    bool contains(const std::string& line) const {
        for (const auto& logged : lines) {
            if (logged == line) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> lines;
};
