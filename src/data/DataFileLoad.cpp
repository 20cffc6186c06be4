#include "data/DataFileLoad.h"

#include <functional>
#include <map>

#include "app/GameLog.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/platform/Log.h"

namespace {

// Per full path: a fingerprint of the content read last and what it parsed
// to. One entry per data file, so this stays as small as the file set.
struct LastRead {
    size_t fingerprint = 0;
    std::optional<engine::PlistValue> root;
};

std::map<std::string, LastRead>& lastReads() {
    static auto* reads = new std::map<std::string, LastRead>();  // kept until the process ends
    return *reads;
}

}  // namespace

DataFileLoad::DataFileLoad(const std::string& fileName) : fileName_(fileName) {
    auto& files = engine::FileUtils::instance();
    const std::string full = files.fullPathForFilename(fileName);
    const auto data = full.empty() ? std::nullopt : files.getFileData(full);
    if (!data) {
        engine::logDebug(kGameLogTag, "plist %s not found", fileName.c_str());
        return;
    }
    const size_t fingerprint = std::hash<std::string>()(*data) ^ data->size();
    auto found = lastReads().find(full);
    if (found != lastReads().end() && found->second.fingerprint == fingerprint) {
        news_ = false;
        root_ = found->second.root;
        return;
    }
    root_ = engine::PropertyList::parse(*data, fileName);
    lastReads()[full] = LastRead{fingerprint, root_};
}

void DataFileLoad::report(const std::string& problem) const {
    if (news_) {
        engine::logDebug(kGameLogTag, "%s: %s", fileName_.c_str(), problem.c_str());
    }
}
