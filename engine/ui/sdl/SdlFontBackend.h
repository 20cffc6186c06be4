#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/core/Rect.h"
#include "engine/ui/FontBackend.h"

namespace engine {

class BlendSupport;
class Label;

// Text over SDL2_ttf. A label's font is a font file found through the
// search paths ("fonts/APJapanesefontH.ttf") or a family name resolved by
// fontconfig ("Arial"). When the family's font lacks a glyph of the text
// (Japanese in a Latin font), the nearest font of that family that has them
// all is used instead. Lines wrap inside a label's box and are aligned.
class SdlFontBackend : public FontBackend {
  public:
    // Measures with SDL2_ttf; textures need a renderer (see attach).
    SdlFontBackend();
    ~SdlFontBackend() override;
    SdlFontBackend(const SdlFontBackend&) = delete;
    SdlFontBackend& operator=(const SdlFontBackend&) = delete;

    // The renderer's blending, used to make textures (not owned).
    void attach(const BlendSupport* blend);

    Size measure(const std::string& text, const std::string& font, float size, Size dimensions,
                 TextAlign align) override;

    // A label ready to draw: its white text texture, the part of it to show
    // and where that goes in the label's node space (design points).
    struct Image {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{0, 0, 0, 0};
        Rect local;
    };
    // `pixelScale` is window pixels per design point. false: nothing to draw.
    bool prepare(const Label& label, float pixelScale, Image& out);

    // Drops every cached font and texture (before the renderer goes).
    void clear();

  private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    using TextKey = std::tuple<std::string, std::string, int, int, int>;

    TTF_Font* fontFor(const std::string& name, int pixelSize, const std::string& text);
    std::string fileFor(const std::string& name);
    SDL_Surface* render(const std::string& text, const std::string& font, int pixelSize,
                        int wrapPixels, TextAlign align);
    const Rendered* texture(const std::string& text, const std::string& font, int pixelSize,
                            int wrapPixels, TextAlign align);

    const BlendSupport* blend_ = nullptr;
    bool ttfReady_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::pair<std::string, std::string>, std::string> files_;
    std::map<TextKey, Rendered> textures_;
    std::map<TextKey, Size> measured_;
    std::set<std::string> reported_;
};

}  // namespace engine
