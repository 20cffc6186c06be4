/*
 * Sets the common tool base up under the code ToolToilet.
 */
#include "tools/Toilet.h"

#include "clinic/ClinicCodes.h"
#include "engine/core/Create.h"

Toilet* Toilet::create() {
    return engine::create<Toilet>();
}

bool Toilet::init() {
    return initTool(ToolToilet);
}
