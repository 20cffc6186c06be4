#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// How pictures are blended on one SDL renderer.
//
// The game asks for premultiplied blending (source ONE, destination
// ONE_MINUS_SRC_ALPHA). The GL renderers accept that as a custom blend mode;
// SDL's software renderer rejects it. So pictures are kept premultiplied with
// the custom mode where it is accepted and straight with SDL_BLENDMODE_BLEND
// where it is not; both give the same pixels. Every picture is sampled
// linearly, so scaled and turned sprites stay smooth.
class BlendSupport {
  public:
    explicit BlendSupport(SDL_Renderer* renderer);
    // Marks the renderer gone: textures handed out must not be destroyed
    // after SDL_DestroyRenderer has freed them.
    ~BlendSupport();
    BlendSupport(const BlendSupport&) = delete;
    BlendSupport& operator=(const BlendSupport&) = delete;

    bool premultiplied() const { return premultiplied_; }
    // Whether pictures may lose their clear margins on this renderer
    // (PictureTrim): a trimmed picture must draw the same pixels as the whole
    // one. The GL renderers sample a part of a texture by its coordinates,
    // which lie where they lay in the whole picture. SDL's software renderer
    // scales a source rectangle on a grid of its own, so a part drawn scaled
    // or turned would shift by a fraction of a pixel: it keeps them whole.
    bool trimsPictures() const { return trimsPictures_; }
    SDL_BlendMode textureMode() const { return mode_; }

    // A texture from any surface, converted to ARGB8888 and premultiplied when
    // the renderer blends premultiplied. nullptr (SDL error set) on failure.
    SDL_Texture* upload(SDL_Surface* surface) const;
    // The same in two halves: `prepare` does the pixel work and may run on
    // any thread (nullptr on failure); `uploadPrepared` makes the texture on
    // the renderer's thread and frees the prepared surface.
    SDL_Surface* prepare(SDL_Surface* surface) const;
    // prepare() for a freshly decoded picture, whose pixel memory it may take
    // over (ArgbInPlace): `decoded` must then only be freed.
    SDL_Surface* prepareDecoded(SDL_Surface* decoded) const;
    SDL_Texture* uploadPrepared(SDL_Surface* prepared) const;
    // A render target of the given size with the picture blend mode.
    SDL_Texture* createTarget(int width, int height) const;
    // The blend mode to draw `texture` with at `opacity`: none for a picture
    // without transparent pixels drawn opaque on a premultiplied renderer
    // (the same pixels), else textureMode().
    SDL_BlendMode modeFor(SDL_Texture* texture, uint8_t opacity) const;
    // Colour and opacity modulate the picture (opacity also scales colour
    // when premultiplied) and choose its blend mode (modeFor).
    void modulate(SDL_Texture* texture, uint8_t r, uint8_t g, uint8_t b, uint8_t opacity) const;

    // Destroys `texture` unless its renderer is gone (for texture deleters).
    std::function<void(void*)> textureDeleter() const;

    static SDL_BlendMode premultipliedMode();

  private:
    // Premultiplies (or bleeds) an ARGB8888 surface and marks it opaque.
    SDL_Surface* finishPrepared(SDL_Surface* argb) const;

    SDL_Renderer* renderer_;
    bool premultiplied_ = false;
    bool trimsPictures_ = false;
    SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
