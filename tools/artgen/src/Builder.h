#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BuildCache.h"
#include "Manifest.h"
#include "Palette.h"

namespace artgen {

struct BuildOptions {
    std::string manifest;
    std::string svgRoot;
    std::string paletteRoot;
    std::string outRoot;
    std::string cachePath;  // empty: <outRoot>/../artgen.cache
    unsigned jobs = 0;      // 0: hardware threads, at most 4
    bool force = false;
    bool verbose = false;
};

// Draws every stale picture of the manifest, several at a time.
class Builder {
  public:
    explicit Builder(BuildOptions options) : options_(std::move(options)) {}
    // Returns the process exit code: 0 when every picture is in place.
    int run();

  private:
    struct Result {
        std::string hash;
        std::string error;
        bool drawn = false;
    };

    bool loadPalettes(const Manifest& manifest, std::string& error);
    const Palette* palette(const std::string& name) const;
    std::vector<const Palette*> chainFor(const ManifestEntry& entry, Palette& params) const;
    Result buildOne(const ManifestEntry& entry) const;
    void removeDropped(const Manifest& manifest);
    // Prints each problem; true when there was one.
    static bool reportAll(const std::vector<std::string>& problems);
    unsigned jobCount(std::size_t work) const;

    BuildOptions options_;
    BuildCache cache_;
    std::map<std::string, std::unique_ptr<Palette>> palettes_;
};

}  // namespace artgen
