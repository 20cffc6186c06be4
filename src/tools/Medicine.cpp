/*
 * Makes a menu tool from the ToolMedicine catalogue entry, adding no behaviour.
 */
#include "tools/Medicine.h"

#include "clinic/ClinicCodes.h"
#include "engine/core/Create.h"

Medicine* Medicine::create() {
    return engine::create<Medicine>();
}

bool Medicine::init() {
    return initTool(ToolMedicine);
}
