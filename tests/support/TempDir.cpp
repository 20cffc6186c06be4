/*
 * Claims a uniquely named directory for one test and fills it on request. All paths are built by
 * file(), and writePng() only assembles bytes that write() then stores.
 */
#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace enginetest {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device rd;
    for (;;) {
        fs::path p = fs::temp_directory_path() / ("sunnyward-test-" + std::to_string(rd()));
        std::error_code ec;
        // True only when this call made the directory, so a name already taken leads to another
        // draw instead of sharing it.
        if (fs::create_directory(p, ec)) {
            path_ = p.string();
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing out of the destructor.
    fs::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& relative) const {
    return path_ + "/" + relative;
}

std::string TempDir::write(const std::string& relative, const std::string& content) const {
    fs::path p = file(relative);
    fs::create_directories(p.parent_path());
    // Binary mode keeps the "\r\n" in the PNG signature unchanged on Windows.
    std::ofstream out(p, std::ios::binary);
    out << content;
    return p.string();
}

std::string TempDir::writePng(const std::string& relative, int width, int height) const {
    std::string data = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    data += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (int value : {width, height}) {
        // Highest byte first, as PNG stores integers: 300 becomes 00 00 01 2c.
        for (int shift = 24; shift >= 0; shift -= 8) {
            data += static_cast<char>((value >> shift) & 0xff);
        }
    }
    data += std::string("\x08\x06\0\0\0", 5);
    return write(relative, data);
}

}  // namespace enginetest
