// The game's data tables on any file content: the disease rows, the
// patterns and the three localised tables read from the same bytes.
#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "FuzzTemp.h"
#include "QuietLog.h"
#include "app/Common.h"
#include "data/DiseaseRow.h"
#include "data/SickPattern.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Language.h"

namespace {

// The folders are made once, on the first call. Creating the nested "en" folder makes "plistfile"
// too, and put needs both because an ofstream does not create directories.
const std::filesystem::path& root() {
    static const std::filesystem::path dir = [] {
        auto path = fuzzTempPath("sunnyward_fuzz_tables");
        std::filesystem::create_directories(path / "plistfile" / "en");
        return path;
    }();
    return dir;
}

// Truncation matters: a short input written after a longer one must not keep the old tail.
void put(const std::string& name, const std::string& content) {
    std::ofstream(root() / "plistfile" / name, std::ios::binary | std::ios::trunc) << content;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    silenceLog();
    engine::Language::setOverride(engine::Language::Other);
    const std::string content = fuzzText(data, size);
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(root().string());
    // Set again for every input because Common appends its language directory to this list each
    // time it loads a table.
    files.setSearchPaths({"plistfile", "plistfile/en/"});
    for (const char* name : {"diseaselist.plist", "sickpattern.plist", "en/LocalizeText.plist",
                             "en/HelpText.plist", "en/ResultText.plist"}) {
        put(name, content);
    }
    files.purgeCache();
    DiseaseRow::readAll("diseaselist.plist");
    SickPattern::readAll("sickpattern.plist");
    // Common keeps its tables after the first load, so without this only the first input would
    // reach their loaders.
    Common::resetCachesForTests();
    Common::getLocalPicture("dia_baloon_1");
    Common::getLocalArrayHelp();
    Common::getLocalArrayResult();
    return 0;
}
