#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds and reads the game's files.
//
// Search paths are relative to the resource root (absolute ones are used as
// they are) and tried in order; the first hit wins and a missing directory
// is simply skipped. After the search paths the root itself is tried. A
// name with a directory part is tried as given under each path and the
// root. An absolute name is used as it is.
class FileUtils {
  public:
    static FileUtils& instance();

    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return root_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return paths_; }

    // True for a name that stays inside the resource tree: relative, no ".."
    // component, no backslash or NUL. Names read from data files must pass
    // this before they are used as paths.
    static bool isInsideTree(const std::string& name);

    // Full path of the first match, "" when not found.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Whole file, nullopt when missing or unreadable.
    std::optional<std::string> getFileData(const std::string& name) const;

    // The per-user directory for settings: $XDG_DATA_HOME/<data folder>/
    // (default ~/.local/share/<data folder>/; see AppIdentity), created when
    // first asked for.
    // Ends with '/'.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);

    // Forgets the cache of resolved names.
    void purgeCache() { cache_.clear(); }
    // Search paths, root and writable path back to the start-up state.
    void reset();

  private:
    FileUtils() = default;
    std::string resolve(const std::string& name) const;

    std::string root_;
    std::vector<std::string> paths_;
    mutable std::string writable_;
    mutable std::unordered_map<std::string, std::string> cache_;
};

}  // namespace engine
