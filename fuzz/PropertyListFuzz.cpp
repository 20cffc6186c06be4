// The property-list reader on any bytes; every value it gives is walked.
#include "FuzzInput.h"
#include "QuietLog.h"
#include "engine/io/PropertyList.h"

namespace {

// Counts one for each value plus the bytes of its strings and keys: a dictionary holding "a" =
// "bc" gives 1 + 1 + (1 + 2) = 5.
size_t walk(const engine::PlistValue& value) {
    size_t count = 1;
    if (value.isString()) {
        count += value.asString().size();
    }
    for (const auto& item : value.asArray()) {
        count += walk(item);
    }
    for (const auto& [key, item] : value.asDict()) {
        count += key.size() + walk(item);
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    silenceLog();
    if (auto value = engine::PropertyList::parse(fuzzText(data, size), "fuzz.plist")) {
        // Volatile makes the result count as used, so the compiler cannot drop the walk.
        volatile size_t seen = walk(*value);
        (void)seen;
    }
    return 0;
}
