#pragma once

#include <string>
#include <vector>

// While it lives, every log line still goes to stderr as before, and the
// lines that tell of a fault (a picture or sound that cannot be loaded,
// an error, something missing; any warning or error line) are kept for the
// run's report.
class LogWatch {
  public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    const std::vector<std::string>& faults() const { return faults_; }
    // True for a line that tells of a fault.
    static bool isFault(const std::string& message);

  private:
    std::vector<std::string> faults_;
};
