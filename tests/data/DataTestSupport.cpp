#include "DataTestSupport.h"

#include <fstream>
#include <random>

#include "app/GameLog.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Log.h"

namespace datatest {

void DataTest::TearDown() {
    engine::AutoreleasePool::instance().drain();
}

LogCapture::LogCapture() {
    engine::Log::setSink(
        [this](engine::Log::Priority, const std::string& tag, const std::string& message) {
            if (tag == kGameLogTag || tag == engine::Log::defaultTag()) {
                lines_.push_back(message);
            }
        });
}

LogCapture::~LogCapture() {
    engine::Log::setSink({});
}

TempResourceDir::TempResourceDir() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("sw_data_test_" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(path_.string());
    files.setSearchPaths({"plistfile"});
}

TempResourceDir::~TempResourceDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempResourceDir::write(const std::string& name, const std::string& content) const {
    const auto file = path_ / "plistfile" / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body +
           "\n</plist>\n";
}

std::string stringArray(std::initializer_list<std::string> items) {
    std::string out = "<array>";
    for (const auto& item : items) {
        out += "<string>" + item + "</string>";
    }
    return out + "</array>";
}

std::string patternEntry(std::initializer_list<std::string> ids, int image, int text) {
    return "<array>" + stringArray(ids) +
           stringArray({std::to_string(image), std::to_string(text)}) + "</array>";
}

std::string diseaseRow(std::initializer_list<int> columns) {
    std::string out = "<array>";
    for (int column : columns) {
        out += "<string>" + std::to_string(column) + "</string>";
    }
    return out + "</array>";
}

engine::Array<ConditionData> makeConditions(const std::vector<Complaint>& complaints) {
    engine::Array<ConditionData> list;
    for (const auto& c : complaints) {
        const int columns[10] = {c.diseaseId,   c.faceId,  c.note1Id, c.note2Id, 0,
                                 c.temperature, c.sceneId, c.areaId,  c.xrayId,  c.mouthId};
        ConditionData* condition = ConditionData::create();
        condition->setColumns(columns);
        condition->setClearFlag(c.cured);
        list.emplace_back(condition);
    }
    return list;
}

void useShippedResources() {
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(SUNNYWARD_SOURCE_RESOURCES);
    files.setSearchPaths({"plistfile"});
}

}  // namespace datatest
