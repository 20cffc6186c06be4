#pragma once

#include <string>

namespace enginetest {

// A fresh directory under the system temp dir, removed with everything in
// it when the object dies.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // Full path of `relative` inside the directory.
    std::string file(const std::string& relative) const;
    // Writes a file (creating directories on the way); returns its full path.
    std::string write(const std::string& relative, const std::string& content) const;
    // Writes the start of a PNG file (signature and IHDR) of the given size:
    // enough for the texture cache's header-only sizing.
    std::string writePng(const std::string& relative, int width, int height) const;

  private:
    std::string path_;
};

}  // namespace enginetest

using TempDir = enginetest::TempDir;
