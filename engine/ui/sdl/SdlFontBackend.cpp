/*
 * Measures and renders label text with SDL_ttf, caching file lookups, open fonts, sizes and
 * textures. Both uses go through render, which gets its font from fontFor, which in turn gets a
 * file from fileFor. measure keeps just the size of the rendered surface, while prepare takes a
 * cached texture and works out where it sits in the label. Textures can be made only after attach
 * has supplied a BlendSupport.
 */
#include "engine/ui/sdl/SdlFontBackend.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/sdl/BlendSupport.h"
#include "engine/ui/Label.h"
#include "engine/ui/sdl/FontLocator.h"

namespace engine {

namespace {

// Limits the measured sizes and the textures separately. A cache that reaches it is emptied whole,
// not entry by entry.
constexpr size_t kMaxCachedTexts = 512;
constexpr const char* kFallbackFamily = "sans-serif";

// The suffixes must be given in lower case, as only the name's letters are lowered: "Title.TTF"
// matches ".ttf".
bool looksLikeFile(const std::string& name) {
    auto endsWith = [&](const char* suffix) {
        std::string s = suffix;
        // The length test comes first because the comparison reads as many characters from the
        // name as the suffix has.
        return name.size() >= s.size() &&
               std::equal(s.rbegin(), s.rend(), name.rbegin(),
                          [](char a, char b) { return a == std::tolower(b); });
    };
    return name.find('/') != std::string::npos || endsWith(".ttf") || endsWith(".otf") ||
           endsWith(".ttc");
}

// Code points of UTF-8 text (invalid bytes are skipped).
std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte tell how many bytes follow: 0xC3 >> 5 is 6, so one. A
        // stray continuation byte fits no case and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        bool truncated = extra > 0 && i + extra >= text.size();
        if (extra < 0 || truncated) {
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits. For 0xC3 0xA9 the mask is 0x1f, leaving 3, and the
        // loop then makes (3 << 6) | 0x29 = 0xE9, "é".
        char32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        }
        i += extra + 1;
        // Spaces and control characters are left out, so a newline without a glyph does not send
        // the text to another font.
        if (cp > 0x20) {
            out.push_back(cp);
        }
    }
    return out;
}

std::vector<char32_t> missingGlyphs(TTF_Font* font, const std::vector<char32_t>& cps) {
    std::vector<char32_t> missing;
    for (char32_t cp : cps) {
        if (!TTF_GlyphIsProvided32(font, cp)) {
            missing.push_back(cp);
        }
    }
    return missing;
}

int wrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_CENTER;
    }
}

int pixels(float points, float scale) {
    // Rounds to the nearest pixel but never below 1: 12 at scale 1.5 gives 18, and 0.3 at scale 1
    // gives 1.
    return std::max(1, static_cast<int>(std::lround(points * scale)));
}

}  // namespace

SdlFontBackend::SdlFontBackend() {
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_) {
        Log::error(Log::defaultTag(), "fonts: TTF_Init failed: %s; labels draw nothing",
                   TTF_GetError());
    }
}

SdlFontBackend::~SdlFontBackend() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    clear();
    if (ttfReady_) {
        TTF_Quit();
    }
}

void SdlFontBackend::attach(const BlendSupport* blend) {
    // The old textures are freed with the deleter of the blend support that made them, so this
    // runs before blend_ changes. Attaching the current one again simply empties the texture
    // cache.
    for (auto& entry : textures_) {
        if (blend_ != nullptr) {
            blend_->textureDeleter()(entry.second.texture);
        }
    }
    textures_.clear();
    blend_ = blend;
}

void SdlFontBackend::clear() {
    attach(blend_);
    for (auto& entry : fonts_) {
        TTF_CloseFont(entry.second);
    }
    fonts_.clear();
    files_.clear();
    measured_.clear();
}

std::string SdlFontBackend::fileFor(const std::string& name) {
    // files_ holds two kinds of key: a name with an empty string for the name's own file, and a
    // name with a text for the font that covers that text. They cannot clash, as an empty text has
    // no missing glyphs.
    auto primaryKey = std::make_pair(name, std::string());
    auto found = files_.find(primaryKey);
    if (found == files_.end()) {
        std::string file;
        if (looksLikeFile(name)) {
            file = FileUtils::instance().fullPathForFilename(name);
        } else {
            file = FontLocator::fileForFamily(name);
        }
        if (file.empty()) {
            // insert reports true only the first time, so a missing font is logged once per name.
            if (reported_.insert(name).second) {
                Log::warn(Log::defaultTag(), "font %s not found; using %s", name.c_str(),
                          kFallbackFamily);
            }
            file = FontLocator::fileForFamily(kFallbackFamily);
        }
        // Stored even when the fallback is empty too, so a failed search is not repeated.
        found = files_.emplace(primaryKey, file).first;
    }
    return found->second;
}

// The font for `name` at `pixelSize`; when it lacks glyphs of `text`, the
// closest font of the same family (or of any family) that has them.
TTF_Font* SdlFontBackend::fontFor(const std::string& name, int pixelSize, const std::string& text) {
    if (!ttfReady_) {
        return nullptr;
    }
    std::string file = fileFor(name);
    auto open = [&](const std::string& path) -> TTF_Font* {
        // The size is part of the key because a font is opened at one pixel size.
        auto key = std::make_pair(path, pixelSize);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) {
            return it->second;
        }
        TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
        if (font == nullptr) {
            // A failed open is not cached and will be tried again, but it is reported once per
            // path.
            if (reported_.insert(path).second) {
                Log::warn(Log::defaultTag(), "font %s cannot be opened: %s", path.c_str(),
                          TTF_GetError());
            }
            return nullptr;
        }
        fonts_[key] = font;
        return font;
    };
    TTF_Font* font = open(file);
    std::vector<char32_t> cps = codePoints(text);
    // The requested font is kept when it has all the glyphs. Null also leaves here, without a
    // search for a covering font.
    if (font == nullptr || missingGlyphs(font, cps).empty()) {
        return font;
    }
    auto coverKey = std::make_pair(name, text);
    auto cover = files_.find(coverKey);
    if (cover == files_.end()) {
        // Fontconfig is searched by family, and a file name is not one, so the general family
        // stands in.
        std::string family = looksLikeFile(name) ? kFallbackFamily : name;
        cover = files_.emplace(coverKey, FontLocator::fileCovering(family, cps)).first;
    }
    TTF_Font* covering = cover->second.empty() ? nullptr : open(cover->second);
    // When no single font covers the text, the requested one is used despite its gaps.
    return covering != nullptr ? covering : font;
}

SDL_Surface* SdlFontBackend::render(const std::string& text, const std::string& font, int pixelSize,
                                    int wrapPixels, TextAlign align) {
    if (text.empty()) {
        return nullptr;
    }
    TTF_Font* ttf = fontFor(font, pixelSize, text);
    if (ttf == nullptr) {
        return nullptr;
    }
    // The alignment is stored in the font, and cached fonts are shared between labels, so it is
    // set again before each render.
    TTF_SetFontWrappedAlign(ttf, wrappedAlign(align));
    SDL_Color white{255, 255, 255, 255};
    // A wrap width of 0 breaks lines at newlines only. The caller owns the returned surface.
    return TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), white,
                                          static_cast<Uint32>(std::max(0, wrapPixels)));
}

Size SdlFontBackend::measure(const std::string& text, const std::string& font, float size,
                             Size dimensions, TextAlign align) {
    if (dimensions.width > 0 && dimensions.height > 0) {
        return dimensions;
    }
    // Measured at scale 1, so the size is in the label's units whatever scale prepare later draws
    // at.
    int px = pixels(size, 1.0f);
    int wrap = dimensions.width > 0 ? pixels(dimensions.width, 1.0f) : 0;
    TextKey key{text, font, px, wrap, static_cast<int>(align)};
    auto it = measured_.find(key);
    if (it != measured_.end()) {
        return it->second;
    }
    Size result;
    SDL_Surface* surface = render(text, font, px, wrap, align);
    if (surface != nullptr) {
        result = Size(static_cast<float>(surface->w), static_cast<float>(surface->h));
        SDL_FreeSurface(surface);
    } else if (TTF_Font* ttf = fontFor(font, px, "")) {
        // Nothing was rendered, as with empty text: the label gets no width but keeps the height
        // of one line.
        result = Size(0, static_cast<float>(TTF_FontLineSkip(ttf)));
    }
    // With only a width given, the box keeps that width and the text decides the height.
    if (dimensions.width > 0) {
        result.width = dimensions.width;
    }
    if (measured_.size() >= kMaxCachedTexts) {
        measured_.clear();
    }
    measured_[key] = result;
    return result;
}

// The result points into the cache, so use it before another call that may empty the cache.
const SdlFontBackend::Rendered* SdlFontBackend::texture(const std::string& text,
                                                        const std::string& font, int pixelSize,
                                                        int wrapPixels, TextAlign align) {
    TextKey key{text, font, pixelSize, wrapPixels, static_cast<int>(align)};
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        return &it->second;
    }
    // Returns before anything is stored, so the text is tried afresh once a blend support is
    // attached.
    if (blend_ == nullptr) {
        return nullptr;
    }
    if (textures_.size() >= kMaxCachedTexts) {
        attach(blend_);
    }
    Rendered rendered;
    if (SDL_Surface* surface = render(text, font, pixelSize, wrapPixels, align)) {
        rendered.texture = blend_->upload(surface);
        rendered.width = surface->w;
        rendered.height = surface->h;
        SDL_FreeSurface(surface);
    }
    // An empty or failed render is stored as well and is not attempted again on the next frame.
    return &(textures_[key] = rendered);
}

bool SdlFontBackend::prepare(const Label& label, float pixelScale, Image& out) {
    Size box = label.getDimensions();
    bool boxed = box.width > 0 && box.height > 0;
    int wrap = box.width > 0 ? pixels(box.width, pixelScale) : 0;
    const Rendered* r =
        texture(label.getString(), label.getFontName(), pixels(label.getFontSize(), pixelScale),
                wrap, label.getHorizontalAlignment());
    if (r == nullptr || r->texture == nullptr) {
        return false;
    }
    // Back from pixels to label units: 90 pixels at a scale of 2 are 45 units.
    float w = r->width / pixelScale;
    float h = r->height / pixelScale;
    Size content = label.getContentSize();
    out.texture = r->texture;
    out.source = SDL_Rect{0, 0, r->width, r->height};
    if (!boxed) {
        // Centres the text in the content box, whose size was measured at scale 1 and can differ a
        // little from this render: 100 against 98 gives an offset of 1.
        out.local = Rect((content.width - w) * 0.5f, (content.height - h) * 0.5f, w, h);
        return true;
    }
    // In a box the text starts at the top; what does not fit is cut off.
    float x = 0;
    if (label.getHorizontalAlignment() == TextAlign::Center) {
        x = (box.width - w) * 0.5f;
    } else if (label.getHorizontalAlignment() == TextAlign::Right) {
        x = box.width - w;
    }
    // Keeps the top rows only. Text 60 pixels high at scale 2 is 30 units; in a box 20 high the
    // source shrinks to 40 pixels and h becomes 20.
    if (h > box.height) {
        out.source.h = std::max(1, static_cast<int>(std::lround(box.height * pixelScale)));
        h = out.source.h / pixelScale;
    }
    // y grows upwards, so text 20 high in a box of 50 starts at 30 and touches the top edge.
    out.local = Rect(x, box.height - h, w, h);
    return true;
}

}  // namespace engine
