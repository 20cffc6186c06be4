#include "engine/input/TouchHandler.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

// A handler that dies while registered must not be called again.
TouchHandler::~TouchHandler() {
    Director::instance().getTouchDispatcher().removeHandler(this);
}

}  // namespace engine
