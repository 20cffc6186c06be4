#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace engine {

// The settings file on disk: one JSON object of strings.
//
// Reading is bounded: a file above kMaxBytes or nested deeper than kMaxDepth
// is refused before any value is built. Writing goes through a temporary
// file beside the real one, created exclusively (never through a link or a
// file someone else left there), synced, then renamed over the real file,
// so the real file is always either the old one or the new one.
class SettingsFile {
  public:
    static constexpr size_t kMaxBytes = 64 * 1024;
    static constexpr int kMaxDepth = 8;

    // Fills `values`; false (one log line) when a file is there but cannot
    // be used. A missing file is an empty store (true).
    static bool read(const std::string& path, std::map<std::string, std::string>& values);
    // The text of a settings file (at most kMaxBytes) into `values`; false
    // with `problem` ("corrupt", "nested too deeply", ...) when unusable.
    static bool parse(const std::string& text, std::map<std::string, std::string>& values,
                      std::string& problem);
    // False (one log line) when the file could not be replaced; the old
    // file is then intact.
    static bool write(const std::string& path, const std::map<std::string, std::string>& values);
    // Removes a temporary file an earlier run left behind (it is never
    // followed, only unlinked).
    static void removeStaleTemporary(const std::string& path);
    static std::string temporaryPath(const std::string& path) { return path + ".tmp"; }
};

}  // namespace engine
