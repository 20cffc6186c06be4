/*
 * Makes a menu tool from the ToolBandage catalogue entry, adding no behaviour.
 */
#include "tools/Bandage.h"

#include "clinic/ClinicCodes.h"
#include "engine/core/Create.h"

Bandage* Bandage::create() {
    return engine::create<Bandage>();
}

bool Bandage::init() {
    return initTool(ToolBandage);
}
