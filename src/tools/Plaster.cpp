/*
 * Makes a menu tool from the ToolPlaster catalogue entry, adding no behaviour.
 */
#include "tools/Plaster.h"

#include "clinic/ClinicCodes.h"
#include "engine/core/Create.h"

Plaster* Plaster::create() {
    return engine::create<Plaster>();
}

bool Plaster::init() {
    return initTool(ToolPlaster);
}
