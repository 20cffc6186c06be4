#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A path under the system's temporary folder that belongs to this process
// alone (several fuzzers and suite runs may go at once), removed at exit.
inline std::filesystem::path fuzzTempPath(const std::string& name) {
    static std::filesystem::path* owned = nullptr;
    auto path = std::filesystem::temp_directory_path() /
                (name + "." + std::to_string(static_cast<long>(::getpid())));
    if (owned == nullptr) {
        owned = new std::filesystem::path(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*owned, ignored);
        });
    }
    return path;
}
