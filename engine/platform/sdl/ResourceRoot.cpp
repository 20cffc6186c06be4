/*
 * Searches for the folder that holds the program's resources. Both public entry points that take
 * no executable folder ask SDL for it and pass it to a variant that takes it as an argument, so
 * the search itself does not depend on where the program runs. A folder given by the caller
 * settles the matter alone; otherwise the candidates are tried in order and the first non-empty
 * one wins.
 */
#include "engine/platform/sdl/ResourceRoot.h"

#include "engine/platform/AppIdentity.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace engine {

namespace {

std::string executableDir() {
    // SDL allocates this string and the caller must free it, hence the copy before SDL_free. The
    // path ends with a separator, which the candidates rely on.
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return "";
    }
    std::string dir = base;
    SDL_free(base);
    return dir;
}

bool isDirectory(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    return std::filesystem::is_directory(path, ec);
}

// An empty resources folder beside the executable (a build that lays out
// no tree of its own) is no root.
bool isNonEmptyDirectory(const std::string& path) {
    std::error_code ec;
    // ec is tested last because is_empty sets it; a folder that cannot be listed counts as no
    // root.
    return isDirectory(path) && !std::filesystem::is_empty(path, ec) && !ec;
}

std::string normalised(const std::string& path) {
    std::error_code ec;
    // Resolves ".." even when the end of the path does not exist: /opt/app/bin/../share/x becomes
    // /opt/app/share/x. On an error the path is kept as it was.
    auto canonical = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : canonical.string();
}

}  // namespace

std::vector<std::string> ResourceRoot::candidates() {
    return candidates(executableDir());
}

std::vector<std::string> ResourceRoot::candidates(const std::string& exe) {
    const std::string& folder = AppIdentity::current().dataFolder;
    std::vector<std::string> places;
    // With an empty executable folder these entries would become relative to the working
    // directory, so they are left out.
    if (!exe.empty()) {
        places.push_back(normalised(exe + "resources"));
        places.push_back(normalised(exe + "../share/" + folder));
    }
    places.push_back("/usr/local/share/" + folder);
    places.push_back("/usr/share/" + folder);
    return places;
}

std::optional<std::string> ResourceRoot::locate(const std::string& given, std::string& error) {
    return locateFor(executableDir(), given, error);
}

std::optional<std::string> ResourceRoot::locateFor(const std::string& executableDir,
                                                   const std::string& given, std::string& error) {
    // A given folder is accepted even when it is empty, and a wrong one is an error rather than a
    // reason to try the candidates.
    if (!given.empty()) {
        if (isDirectory(given)) {
            return normalised(given);
        }
        error = "resource folder '" + given + "' (from --resources) does not exist";
        return std::nullopt;
    }
    std::vector<std::string> places = candidates(executableDir);
    for (const std::string& place : places) {
        if (isNonEmptyDirectory(place)) {
            return place;
        }
    }
    error = "no resource folder found; looked in:";
    for (const std::string& place : places) {
        error += " " + place;
    }
    error += " (pass --resources DIR)";
    return std::nullopt;
}

}  // namespace engine
