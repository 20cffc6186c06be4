/*
 * Keeps the output-to-hash map on disk as text, one pair per line with the hash first.
 */
#include "BuildCache.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace artgen {

void BuildCache::load(const std::string& path) {
    hashes_.clear();
    // A file that cannot be opened yields no lines, so the map stays empty and no output counts as
    // up to date.
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string hash;
        std::string output;
        if (words >> hash >> output) {
            hashes_[output] = hash;
        }
    }
}

bool BuildCache::save(const std::string& path) const {
    const std::string temp = path + ".tmp";
    {
        // Written to a side file, so a write that fails halfway leaves the previous cache alone;
        // the inner block closes it before the rename.
        std::ofstream out(temp, std::ios::trunc);
        for (const auto& [output, hash] : hashes_) {
            out << hash << ' ' << output << '\n';
        }
        if (!out) {
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

bool BuildCache::upToDate(const std::string& output, const std::string& hash) const {
    const auto it = hashes_.find(output);
    return it != hashes_.end() && it->second == hash;
}

}  // namespace artgen
