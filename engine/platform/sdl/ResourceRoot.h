#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Finds the packaged-assets root that the search paths are relative to:
// the directory given on the command line, else the resource tree the build
// lays out (or links) beside the executable, else the data folder of the
// prefix the executable is installed in (bin/../share/<data folder> of the
// AppIdentity), else the
// usual installed data folders. An empty folder is skipped. No path of the
// build is compiled in: an installed program never looks into a build tree.
class ResourceRoot {
  public:
    // `given` is the --resources value ("" when absent). Returns nullopt and
    // sets `error` (naming every place looked at) when no root exists.
    static std::optional<std::string> locate(const std::string& given, std::string& error);
    // The same for an executable in `executableDir` (ends with a slash).
    static std::optional<std::string> locateFor(const std::string& executableDir,
                                                const std::string& given, std::string& error);

    // The places looked at when nothing is given, in order.
    static std::vector<std::string> candidates();
    static std::vector<std::string> candidates(const std::string& executableDir);
};

}  // namespace engine
