/*
 * Defines the interface's virtual destructor out of line, in one translation unit.
 */
#include "engine/render/Renderer.h"

namespace engine {

Renderer::~Renderer() = default;

}  // namespace engine
