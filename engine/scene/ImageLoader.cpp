/*
 * Gives loaders fallback answers: no background decoding, and an empty error text.
 */
#include "engine/scene/ImageLoader.h"

namespace engine {

ImageLoader::~ImageLoader() = default;

bool ImageLoader::loadInBackground(const std::string&, Texture&) {
    return false;
}

std::string ImageLoader::lastError() const {
    return {};
}

}  // namespace engine
