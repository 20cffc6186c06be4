#include "engine/scene/ImageLoader.h"

namespace engine {

ImageLoader::~ImageLoader() = default;

}  // namespace engine
