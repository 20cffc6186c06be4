#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "data/ConditionData.h"
#include "engine/core/Array.h"

namespace datatest {

// Drains the autorelease pool after each test, as the frame loop would.
class DataTest : public ::testing::Test {
  protected:
    void TearDown() override;
};

// A fresh resource root under the system temp dir, removed with the object.
// The engine's file lookup points at it (search path "plistfile", where
// `write` puts the files) until another one is installed.
class TempResourceDir {
  public:
    TempResourceDir();
    TempResourceDir(const TempResourceDir&) = delete;
    TempResourceDir& operator=(const TempResourceDir&) = delete;

    std::filesystem::path path() const { return dir_.path(); }
    void write(const std::string& name, const std::string& content) const;

  private:
    enginetest::TempDir dir_;
};

// A complete property-list document around `body`.
std::string plist(const std::string& body);
// <array><string>a</string>...</array>
std::string stringArray(std::initializer_list<std::string> items);
// One pattern entry: [[ids...], [image, text]].
std::string patternEntry(std::initializer_list<std::string> ids, int image, int text);
// One disease row of ten columns.
std::string diseaseRow(std::initializer_list<int> columns);

// A condition made in code: disease, scene, temperature and cure flag; the
// other columns zero.
struct Complaint {
    int diseaseId = 0;
    int sceneId = 0;
    int temperature = 0;
    bool cured = false;
    int note1Id = 0;
    int note2Id = 0;
    int areaId = 0;
    int xrayId = 0;
    int faceId = 1;
    int mouthId = 1;
};
engine::Array<ConditionData> makeConditions(const std::vector<Complaint>& complaints);

// Points the engine's file lookup at the repository's resources, with the
// search path the game uses for its data files.
void useShippedResources();

}  // namespace datatest
