/*
 * Turns a file name into a full path and reads the file behind it. Reads and existence checks pass
 * through fullPathForFilename, which asks the cache first and then resolve, the step that walks
 * the search paths and the root. The cache depends on the root and the search paths, so their
 * setters empty it. The writable directory is worked out separately and plays no part in the
 * lookup.
 */
#include "engine/io/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/platform/AppIdentity.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
bool isRegularFile(const std::string& path) {
    // The error_code overload keeps a missing path or a denied directory from throwing; both
    // simply count as "no file".
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string join(const std::string& dir, const std::string& name) {
    // With no root set, a name stays relative to the process's working directory.
    if (dir.empty()) {
        return name;
    }
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}
}  // namespace

bool FileUtils::isInsideTree(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    // The bound is <= so that the empty last component of "a/" is visited too; compare accepts a
    // start equal to the size. In "a/../b" the components are "a", then "..", which refuses the
    // name, while "a..b" is one harmless component and passes.
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        size_t end = slash == std::string::npos ? name.size() : slash;
        if (name.compare(start, end - start, "..") == 0) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

FileUtils& FileUtils::instance() {
    // Never deleted, so destructors of other static objects can still use it at exit.
    static FileUtils* utils = new FileUtils();
    return *utils;
}

void FileUtils::setResourceRoot(const std::string& dir) {
    root_ = dir;
    cache_.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    paths_ = paths;
    cache_.clear();
}

void FileUtils::addSearchPath(const std::string& path) {
    paths_.push_back(path);
    cache_.clear();
}

std::string FileUtils::resolve(const std::string& name) const {
    if (!name.empty() && name[0] == '/') {
        return isRegularFile(name) ? name : std::string();
    }
    for (const std::string& path : paths_) {
        std::string dir = !path.empty() && path[0] == '/' ? path : join(root_, path);
        std::string candidate = join(dir, name);
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    std::string atRoot = join(root_, name);
    return isRegularFile(atRoot) ? atRoot : std::string();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    auto it = cache_.find(name);
    // A cached path is returned without another look at the disk.
    if (it != cache_.end()) {
        return it->second;
    }
    std::string full = resolve(name);
    if (!full.empty()) {
        // Only hits are cached: a file may appear later (written settings).
        cache_[name] = full;
    }
    return full;
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::optional<std::string> FileUtils::getFileData(const std::string& name) const {
    std::string full = fullPathForFilename(name);
    if (full.empty()) {
        return std::nullopt;
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream data;
    data << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    // An empty file gives an empty string, which callers can tell apart from nullopt.
    return data.str();
}

std::string FileUtils::getWritablePath() const {
    // Worked out once and kept, so a change of AppIdentity after the first call has no effect
    // until writable_ is empty again.
    if (writable_.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        std::string base;
        // A relative XDG_DATA_HOME is ignored, as the result would depend on the working
        // directory.
        if (xdg != nullptr && xdg[0] == '/') {
            base = xdg;
        } else if (home != nullptr && home[0] != '\0') {
            base = std::string(home) + "/.local/share";
        } else {
            base = "/tmp";
        }
        writable_ = join(base, AppIdentity::current().dataFolder + "/");
    }
    std::error_code ec;
    // Runs on each call, so a directory deleted meanwhile comes back. A failure is only logged and
    // the path is still returned; the caller's own write then fails.
    fs::create_directories(writable_, ec);
    if (ec) {
        Log::error(Log::defaultTag(), "cannot create %s: %s", writable_.c_str(),
                   ec.message().c_str());
    }
    return writable_;
}

void FileUtils::setWritablePath(const std::string& dir) {
    writable_ = dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

void FileUtils::reset() {
    root_.clear();
    paths_.clear();
    writable_.clear();
    cache_.clear();
}

}  // namespace engine
