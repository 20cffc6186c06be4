/*
 * Chooses at compile time, by whether the clinic room's header can be found, between the real
 * clinic room and an empty scene with a log line.
 */
#include "screens/ClinicRoomEntrance.h"

#include "app/AbstractScene.h"

#if __has_include("clinic/ClinicRoomScene.h")
#include "clinic/ClinicRoomScene.h"

AbstractScene* ClinicRoomEntrance::scene() {
    return ClinicRoomScene::scene();
}

#else
#include "app/GameLog.h"
#include "engine/platform/Log.h"

AbstractScene* ClinicRoomEntrance::scene() {
    engine::logDebug(kGameLogTag, "clinic room not built yet: showing an empty scene");
    return AbstractScene::create();
}

#endif
