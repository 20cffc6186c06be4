/*
 * Compares a manifest with a resource tree and looks for picture names that occur more than once.
 * The manifest check walks the entries in order, testing directory, existence and PNG header, and
 * ends with the names the manifest itself repeats. The tree check ignores the manifest and scans
 * the disk instead. Both rely on one list of search directories, built on first use. Findings come
 * back as message text, so an empty vector means nothing was found.
 */
#include "Checker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/SearchPaths.h"

namespace artgen {

const std::vector<std::string>& Checker::pictureDirectories() {
    // The game's own search paths (each once): a picture anywhere else would never be found.
    static const std::vector<std::string> dirs = [] {
        std::vector<std::string> unique;
        for (std::string_view dir : kSearchPaths) {
            // A linear search keeps the order of kSearchPaths. If a directory stayed in the list
            // twice, duplicatesInTree would scan it twice and report its pictures as duplicates of
            // themselves.
            if (std::find(unique.begin(), unique.end(), dir) == unique.end()) {
                unique.emplace_back(dir);
            }
        }
        return unique;
    }();
    return dirs;
}

bool Checker::pngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just far enough: signature (8), chunk length (4), chunk type (4), width (4),
    // height (4). A shorter file fails the read.
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) {
        return false;
    }
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, head) || !std::equal(head + 12, head + 16, "IHDR")) {
        return false;
    }
    // PNG stores numbers with the high byte first: 00 00 01 2C becomes 256 + 44 = 300.
    auto be32 = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

std::vector<std::string> Checker::problems(const Manifest& manifest, const std::string& root) {
    std::vector<std::string> found;
    const auto& dirs = pictureDirectories();
    for (const auto& entry : manifest.entries()) {
        const std::string dir = std::filesystem::path(entry.output).parent_path().string();
        const std::string where = manifest.path() + ":" + std::to_string(entry.line) + ": ";
        // The comparison is on exact text. A miss does not end the entry's checks, so one entry
        // can yield two messages.
        if (std::find(dirs.begin(), dirs.end(), dir) == dirs.end()) {
            found.push_back(where + entry.output + " is not in a picture search directory");
        }
        const std::string path = root + "/" + entry.output;
        int w = 0;
        int h = 0;
        if (!std::filesystem::exists(path)) {
            found.push_back(where + "missing picture " + entry.output);
        } else if (!pngSize(path, w, h)) {
            found.push_back(where + entry.output + " is not a PNG");
        }
    }
    const auto twice = duplicateNames(manifest);
    found.insert(found.end(), twice.begin(), twice.end());
    return found;
}

std::vector<std::string> Checker::duplicateNames(const Manifest& manifest) {
    // The map sorts messages by name; the pointers refer to the manifest's own entries, which stay
    // put during the call.
    std::map<std::string, std::vector<const ManifestEntry*>> byName;
    for (const auto& entry : manifest.entries()) {
        byName[std::filesystem::path(entry.output).filename().string()].push_back(&entry);
    }
    std::vector<std::string> found;
    for (const auto& [name, entries] : byName) {
        if (entries.size() < 2) {
            continue;
        }
        std::string message = manifest.path() + ": picture name " + name + " is used by";
        for (const ManifestEntry* entry : entries) {
            message += " " + entry->output + " (line " + std::to_string(entry->line) + ")";
        }
        found.push_back(message);
    }
    return found;
}

std::vector<std::string> Checker::duplicatesInTree(const std::string& root) {
    std::map<std::string, std::vector<std::string>> byName;
    for (const auto& dir : pictureDirectories()) {
        // With the error code, a directory that cannot be opened gives an empty range instead of
        // an exception.
        std::error_code ec;
        for (const auto& file : std::filesystem::directory_iterator(root + "/" + dir, ec)) {
            if (file.is_regular_file() && file.path().extension() == ".png") {
                byName[file.path().filename().string()].push_back(dir);
            }
        }
    }
    std::vector<std::string> found;
    for (const auto& [name, dirs] : byName) {
        // A directory holds a file name only once, so two hits mean two different directories.
        if (dirs.size() < 2) {
            continue;
        }
        std::string message = root + ": picture name " + name + " exists in";
        for (const auto& dir : dirs) {
            message += " " + dir;
        }
        found.push_back(message);
    }
    return found;
}

}  // namespace artgen
