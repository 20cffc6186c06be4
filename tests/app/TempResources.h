#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

// A resource root of its own under the system temp folder, removed again
// when the test ends.
class TempResources {
  public:
    TempResources() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("sunnyward_app_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempResources() { std::filesystem::remove_all(root_); }

    std::string root() const { return root_.string(); }

    // Writes `text` to `relative` (directories made as needed); returns the full path.
    std::string write(const std::string& relative, const std::string& text) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

  private:
    std::filesystem::path root_;
};
