/*
 * Gives the text measuring interface its virtual destructor, defined out of line.
 */
#include "engine/ui/FontBackend.h"

namespace engine {

FontBackend::~FontBackend() = default;

}  // namespace engine
