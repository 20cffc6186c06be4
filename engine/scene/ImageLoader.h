#pragma once

#include <string>

namespace engine {

class Texture;

// Decodes a picture file into a texture (size and backend handle). The
// platform installs one in the texture cache; device-free runs have none.
class ImageLoader {
  public:
    virtual ~ImageLoader();
    // Fills in the texture's size and handle; false when the file cannot be decoded.
    virtual bool load(const std::string& fullPath, Texture& texture) = 0;
};

}  // namespace engine
