// The script reader on any text: it either loads or names a line.
#include <sstream>

#include "FuzzInput.h"
#include "engine/platform/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream script(fuzzText(data, size));
    engine::ScriptRunner runner;
    std::string error;
    if (!runner.load(script, error) && error.rfind("script line ", 0) != 0) {
        __builtin_trap();
    }
    if (error.find('\0') != std::string::npos) {
        __builtin_trap();  // messages show bad bytes escaped
    }
    return 0;
}
