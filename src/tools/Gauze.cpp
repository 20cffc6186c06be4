/*
 * Makes a menu tool from the ToolGauze catalogue entry; RoomTreatment::wipe plays its use.
 */
#include "tools/Gauze.h"

#include "clinic/ClinicCodes.h"
#include "engine/core/Create.h"

Gauze* Gauze::create() {
    return engine::create<Gauze>();
}

bool Gauze::init() {
    return initTool(ToolGauze);
}
