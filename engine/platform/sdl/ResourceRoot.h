#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Finds the packaged-assets root that the search paths are relative to:
// the directory given on the command line, else the resource tree the build
// lays out beside the executable, else the tree the build was configured
// with, else the installed data folder. An empty folder is skipped.
class ResourceRoot {
  public:
    // `given` is the --resources value ("" when absent). Returns nullopt and
    // sets `error` (naming every place looked at) when no root exists.
    static std::optional<std::string> locate(const std::string& given, std::string& error);

    // The places looked at when nothing is given, in order.
    static std::vector<std::string> candidates();
};

}  // namespace engine
