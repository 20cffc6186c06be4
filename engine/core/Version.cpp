/*
 * Supplies the version text as a string literal, which callers must not free.
 */
#include "engine/core/Version.h"

namespace engine {

const char* engineVersion() { return "0.1.0"; }

}  // namespace engine
