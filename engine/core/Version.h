#pragma once

namespace engine {

// Version text of the engine layer, shown in logs at start-up.
const char* engineVersion();

}  // namespace engine
