#pragma once

#include "app/GameLog.h"
#include "engine/platform/AppIdentity.h"

// Who the game is to the engine: program name, the tag of every log line,
// the settings and installed data folder, and the window title.
inline engine::AppIdentity gameIdentity() {
    engine::AppIdentity identity;
    identity.name = "sunnyward";
    identity.logTag = kGameLogTag;
    identity.dataFolder = "sunnyward";
    identity.windowTitle = "Sunnyward";
    return identity;
}
