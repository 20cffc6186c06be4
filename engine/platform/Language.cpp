/*
 * Chooses between Japanese and everything else from a process-wide override or, failing that, the
 * first locale variable that is set and not empty.
 */
#include "engine/platform/Language.h"

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
std::optional<Language::Value> g_override;

const char* localeName() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value != nullptr && value[0] != '\0') {
            return value;
        }
    }
    return "";
}
}  // namespace

Language::Value Language::current() {
    if (g_override) {
        return *g_override;
    }
    // Only the first two letters count: ja_JP.UTF-8 gives Japanese, en_US.UTF-8 gives Other.
    return std::strncmp(localeName(), "ja", 2) == 0 ? Japanese : Other;
}

void Language::setOverride(std::optional<Value> language) {
    g_override = language;
}

}  // namespace engine
