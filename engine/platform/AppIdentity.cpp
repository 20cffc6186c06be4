/*
 * Holds the one process-wide identity and derives environment variable names from it.
 */
#include "engine/platform/AppIdentity.h"

#include <cctype>

#include "engine/platform/Log.h"

namespace engine {

namespace {

AppIdentity& stored() {
    static AppIdentity* identity = new AppIdentity();
    return *identity;
}

}  // namespace

const AppIdentity& AppIdentity::current() {
    return stored();
}

void AppIdentity::use(const AppIdentity& identity) {
    stored() = identity;
    // The logger keeps its own tag, so it has to be updated along with the identity.
    Log::setDefaultTag(identity.logTag);
}

std::string AppIdentity::environmentName(const std::string& suffix) const {
    std::string text;
    for (char c : name) {
        // A name of "My Game 2" with suffix "DIR" gives "MY_GAME_2_DIR".
        text += std::isalnum(static_cast<unsigned char>(c)) != 0
                    ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                    : '_';
    }
    return text + "_" + suffix;
}

}  // namespace engine
