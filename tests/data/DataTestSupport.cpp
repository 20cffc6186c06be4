/*
 * Supplies test data in two ways: as property-list text that can be written into a temporary
 * resource folder, and as ConditionData records built straight from Complaint values. Both
 * resource setups change the shared FileUtils, so the one applied last decides where files are
 * found.
 */
#include "DataTestSupport.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/io/FileUtils.h"

namespace datatest {

void DataTest::TearDown() {
    engine::AutoreleasePool::instance().drain();
}

TempResourceDir::TempResourceDir() {
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(dir_.path());
    files.setSearchPaths({"plistfile"});
}

void TempResourceDir::write(const std::string& name, const std::string& content) const {
    dir_.write("plistfile/" + name, content);
}

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body +
           "\n</plist>\n";
}

// Items are inserted without XML escaping, so they must not contain characters such as an
// ampersand or a less-than sign.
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

// Numbers are written as string elements, the same form the pattern entries use.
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
        // The order must match what setColumns expects: disease is column 0, temperature 5 and
        // scene 6. Column 4 has no Complaint field and stays 0.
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
