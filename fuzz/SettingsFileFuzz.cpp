// The settings reader on any text, and the writer on whatever it read.
#include <filesystem>
#include <map>
#include <string>

#include "FuzzInput.h"
#include "FuzzTemp.h"
#include "QuietLog.h"
#include "engine/io/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    silenceLog();
    std::map<std::string, std::string> values;
    std::string problem;
    if (!engine::SettingsFile::parse(fuzzText(data, size), values, problem)) {
        return 0;
    }
    static const std::string path = fuzzTempPath("sunnyward_fuzz_settings.json").string();
    // Indentation may take a file near the limit over it; only smaller ones
    // must come back.
    if (engine::SettingsFile::write(path, values) &&
        std::filesystem::file_size(path) <= engine::SettingsFile::kMaxBytes) {
        std::map<std::string, std::string> again;
        if (!engine::SettingsFile::read(path, again) || again != values) {
            __builtin_trap();  // what was written must read back the same
        }
    }
    return 0;
}
