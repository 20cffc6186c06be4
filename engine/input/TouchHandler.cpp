#include "engine/input/TouchHandler.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

// A handler that dies while registered must not be called again (not even
// to cancel: what is left of it is only this base).
TouchHandler::~TouchHandler() {
    Director::instance().getTouchDispatcher().forgetHandler(this);
}

}  // namespace engine
