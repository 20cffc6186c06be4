/*
 * Makes a menu tool from the ToolIceBag catalogue entry, adding no behaviour.
 */
#include "tools/IceBag.h"

#include "clinic/ClinicCodes.h"
#include "engine/core/Create.h"

IceBag* IceBag::create() {
    return engine::create<IceBag>();
}

bool IceBag::init() {
    return initTool(ToolIceBag);
}
