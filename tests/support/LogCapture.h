#pragma once

#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace enginetest {

// Collects every log line while alive (instead of printing them).
class LogCapture {
  public:
    struct Line {
        engine::Log::Priority priority;
        std::string tag;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    // Lines whose message contains `text`.
    size_t count(const std::string& text) const;
    // The messages of every line, in order.
    std::vector<std::string> messages() const;
    void clear() { lines_.clear(); }

  private:
    std::vector<Line> lines_;
};

}  // namespace enginetest

using LogCapture = enginetest::LogCapture;
