/*
 * Keeps a texture, its source rectangle and the node's content size in step, and hands them to the
 * renderer as one quad. Loading by file name takes the texture from TextureCache and goes on
 * through initWithTexture, which also resets the look; setDisplayTexture changes the picture and
 * leaves the look alone. Both set the size through setTextureRect, and draw reads the result.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Create.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {
// Keeps what follows the last slash: "ui/door.png" gives "door.png", and a name without a slash
// comes back whole.
std::string bareName(const std::string& file) {
    size_t slash = file.rfind('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}
}  // namespace

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return engine::create<Sprite>(file);
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return engine::create<Sprite>(file, rect);
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect* rect) {
    return engine::create<Sprite>(texture, rect);
}

bool Sprite::init() {
    texture_.reset();
    pictureName_.clear();
    setTextureRect(Rect());
    resetLook();
    return true;
}

bool Sprite::init(const std::string& file, const Rect& rect) {
    if (!initWithFile(file)) {
        return false;
    }
    // Replaces the whole-picture rectangle that initWithFile has just set, so the content size
    // becomes that of rect.
    setTextureRect(rect);
    return true;
}

void Sprite::resetLook() {
    setColor(Color3B::white());
    setOpacity(255);
    setAnchorPoint(Point(0.5f, 0.5f));
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (texture == nullptr) {
        return false;
    }
    initWithTexture(texture, nullptr);
    // Replaces the name initWithTexture took from the texture's full path with the one from the
    // requested file.
    pictureName_ = bareName(file);
    return true;
}

bool Sprite::initWithTexture(Texture* texture, const Rect* rect) {
    if (texture == nullptr) {
        return false;
    }
    texture_ = texture;
    pictureName_ = bareName(texture->path());
    setTextureRect(rect != nullptr ? *rect
                                   : Rect(0, 0, static_cast<float>(texture->width()),
                                          static_cast<float>(texture->height())));
    resetLook();
    return true;
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setDisplayTexture(Texture* texture) {
    if (texture == nullptr) {
        return;
    }
    texture_ = texture;
    pictureName_ = bareName(texture->path());
    setTextureRect(
        Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // A newly created empty sprite has a zero rectangle and stops here.
    if (textureRect_.size.width <= 0 || textureRect_.size.height <= 0) {
        return;
    }
    SpriteQuad quad;
    quad.texture = texture_.get();
    quad.source = textureRect_;
    // Taken from the node, not the rectangle: a later setContentSize changes the quad's size while
    // the source stays the same.
    quad.size = getContentSize();
    quad.flipX = flipX_;
    quad.flipY = flipY_;
    quad.color = getColor();
    quad.opacity = getOpacity();
    if (texture_) {
        quad.picture = pictureName_;
    }
    renderer.drawSprite(quad, nodeToWorld);
}

}  // namespace engine
