#pragma once

#include <string>
#include <vector>

namespace engine {
class Director;
}

// Fixes the screen geometry, the frame rate, the volumes and the list of
// directories in which every picture, atlas, sound and property list is
// looked up by its bare name. One instance per process, never destroyed.
class ResourceManager {
  public:
    // The art is made for one screen size, kept in one directory.
    struct Resource {
        float width;
        float height;
        char directory[64];
    };
    static constexpr Resource kMediumResource = {480, 800, "images-mdpi"};
    static constexpr float kDesignWidth = 480;
    static constexpr float kDesignHeight = 800;

    static ResourceManager* shareReSourceManager();

    virtual ~ResourceManager() = default;
    virtual bool init() { return true; }

    // The shell has already given the director its window; this sets the
    // fixed-width design resolution, content scale, search paths, 60 fps and
    // full volumes. Always returns true.
    bool loadAllResources(engine::Director& director);

    // The 24 directories of kSearchPaths (app/SearchPaths.h), first hit wins. The
    // language directory of the localised tables is appended after them when first needed.
    static std::vector<std::string> searchPaths();
};
