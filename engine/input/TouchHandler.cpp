#include "engine/input/TouchHandler.h"

namespace engine {

TouchHandler::~TouchHandler() = default;

}  // namespace engine
