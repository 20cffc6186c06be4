/*
 * Makes a menu tool from the ToolRash catalogue entry; RoomTreatment::runTreatRash animates it.
 */
#include "tools/Rash.h"

#include "clinic/ClinicCodes.h"
#include "engine/core/Create.h"

Rash* Rash::create() {
    return engine::create<Rash>();
}

bool Rash::init() {
    return initTool(ToolRash);
}
