// Pictures with wide clear margins keep only the rectangle around their
// visible pixels as a texture (on the OpenGL renderer; SDL's software one
// keeps them whole). Drawn in every way a sprite can be drawn, they must
// give the very pixels the whole picture gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/render/sdl/SdlImageLoader.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

using namespace engine;
using namespace platformtest;

namespace {

constexpr int kCanvasW = 160;
constexpr int kCanvasH = 120;

// A shape in [50, 110) x [30, 80) of a 160 x 120 canvas: colours that change
// with every pixel, soft (half and faint) edges, a hole; clear around it.
Rgba shape(int x, int y) {
    if (x < 50 || x >= 110 || y < 30 || y >= 80) {
        return Rgba{0, 0, 0, 0};
    }
    const int edge = std::min({x - 50, 109 - x, y - 30, 79 - y});
    const bool hole = x >= 75 && x < 85 && y >= 50 && y < 58;
    const uint8_t alpha = hole ? 0 : edge == 0 ? 40 : edge == 1 ? 128 : 255;
    return Rgba{static_cast<uint8_t>(x * 2), static_cast<uint8_t>(255 - y * 2),
                static_cast<uint8_t>((x * 7 + y * 13) % 256), alpha};
}

// Opaque, with a colour for every pixel, so that misplaced or wrongly
// blended pixels show.
Rgba backdrop(int x, int y) {
    return Rgba{static_cast<uint8_t>(x / 2), static_cast<uint8_t>(y / 4),
                static_cast<uint8_t>(200 - x / 4), 255};
}

struct DrawCase {
    const char* name;
    std::optional<Rect> textureRect = std::nullopt;  // none: the whole picture
    Point position{240, 400};
    float scaleX = 1, scaleY = 1, rotation = 0;
    bool flipX = false, flipY = false;
    uint8_t opacity = 255;
    Color3B tint = Color3B::white();
    float parentScaleX = 1;  // with a turned child: a skewed quad
    SdlRenderer::Path path = SdlRenderer::Path::Copy;
    // Turned quads: the driver interpolates texture coordinates between
    // other corners, which moves a few samples by a rounding step.
    bool exact = true;
};

const DrawCase kDrawCases[] = {
    {.name = "whole picture"},
    {.name = "whole, off the pixel grid", .position = {217.25f, 390.75f}},
    {.name = "sub-rect across the margin", .textureRect = Rect(20, 10, 70, 50)},
    {.name = "sub-rect inside the shape", .textureRect = Rect(60, 40, 30, 20)},
    {.name = "sub-rect only of margin",
     .textureRect = Rect(0, 0, 40, 20),
     .path = SdlRenderer::Path::None},
    {.name = "sub-rect reaching past the picture", .textureRect = Rect(100, 70, 80, 60)},
    {.name = "flipped across", .flipX = true, .path = SdlRenderer::Path::CopyEx},
    {.name = "flipped upside down", .flipY = true, .path = SdlRenderer::Path::CopyEx},
    {.name = "flipped both ways, a sub-rect",
     .textureRect = Rect(30, 20, 90, 50),
     .flipX = true,
     .flipY = true,
     .path = SdlRenderer::Path::CopyEx},
    {.name = "scaled up", .scaleX = 1.7f, .scaleY = 1.7f},
    {.name = "scaled down, unevenly", .scaleX = 0.6f, .scaleY = 0.8f},
    {.name = "scaled sub-rect, flipped",
     .textureRect = Rect(40, 25, 60, 60),
     .scaleX = 2.5f,
     .scaleY = 2.5f,
     .flipX = true,
     .path = SdlRenderer::Path::CopyEx},
    {.name = "turned",
     .scaleX = 1.3f,
     .scaleY = 1.3f,
     .rotation = 30,
     .path = SdlRenderer::Path::CopyEx,
     .exact = false},
    {.name = "skewed",
     .rotation = 30,
     .parentScaleX = 2,
     .path = SdlRenderer::Path::Geometry,
     .exact = false},
    {.name = "faded and tinted", .opacity = 120, .tint = Color3B(255, 128, 64)},
};

// Run on OpenGL only (the renderer that trims); named /OpenGL like the
// other tests that open a GL context.
class TrimmedPictureTest : public ::testing::TestWithParam<RendererChoice> {
  protected:
    void SetUp() override {
        engine_ = std::make_unique<HeadlessEngine>(GetParam());
        ASSERT_TRUE(engine_->ok()) << engine_->error();
        ASSERT_TRUE(writePng(engine_->resources().file("shape.png"), kCanvasW, kCanvasH, shape));
        ASSERT_TRUE(writePng(engine_->resources().file("backdrop.png"), 480, 800, backdrop));
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
    }
    void TearDown() override {
        Director::instance().reset();
        TextureCache::instance().setTrimMargins(true);
        TextureCache::instance().removeAll();
        engine_.reset();
    }

    // A fresh load of a picture, trimmed or not, decoded and made a texture.
    Texture* load(const std::string& name, bool trim) {
        TextureCache::instance().setTrimMargins(trim);
        TextureCache::instance().removeAll();
        Texture* texture = TextureCache::instance().addImage(name);
        if (texture != nullptr) {
            texture->finishLoad();
        }
        return texture;
    }

    std::vector<Rgba> draw(const DrawCase& c, bool trim) {
        scene_->removeAllChildren();
        Texture* texture = load("shape.png", trim);
        EXPECT_EQ(texture != nullptr && texture->isTrimmed(), trim);
        Sprite* back = Sprite::create("backdrop.png");
        back->setAnchorPoint(Point(0, 0));
        scene_->addChild(back);
        Node* parent = Node::create();
        parent->setScaleX(c.parentScaleX);
        parent->setPosition(c.position.x * (1 - c.parentScaleX), 0);
        scene_->addChild(parent);
        Sprite* sprite = c.textureRect ? Sprite::createWithTexture(texture, &*c.textureRect)
                                       : Sprite::createWithTexture(texture);
        sprite->setPosition(c.position);
        sprite->setScaleX(c.scaleX);
        sprite->setScaleY(c.scaleY);
        sprite->setRotation(c.rotation);
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        sprite->setOpacity(c.opacity);
        sprite->setColor(c.tint);
        parent->addChild(sprite);
        std::vector<Rgba> frame = engine_->frame();
        if (trim) {
            EXPECT_EQ(engine_->renderer().lastPath(), c.path);
        }
        return frame;
    }

    std::unique_ptr<HeadlessEngine> engine_;
    Scene* scene_ = nullptr;
};

TEST_P(TrimmedPictureTest, TrimmedPicturesDrawTheSamePixelsAsWholeOnes) {
    for (const DrawCase& c : kDrawCases) {
        SCOPED_TRACE(c.name);
        const std::vector<Rgba> whole = draw(c, false);
        const std::vector<Rgba> trimmed = draw(c, true);
        ASSERT_EQ(whole.size(), trimmed.size());
        int differing = 0;
        int worst = 0;
        size_t first = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            const Rgba a = whole[i];
            const Rgba b = trimmed[i];
            if (a == b) {
                continue;
            }
            first = differing == 0 ? i : first;
            ++differing;
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                              std::abs(a.a - b.a)});
        }
        const std::string where = "worst by " + std::to_string(worst) + ", first at pixel " +
                                  std::to_string(first % engine_->width()) + ", " +
                                  std::to_string(first / engine_->width()) + ": " +
                                  describe(whole[first]) + " vs " + describe(trimmed[first]);
        if (c.exact) {
            EXPECT_EQ(differing, 0) << where;
        } else {
            EXPECT_LE(worst, 1) << where;
            EXPECT_LE(differing, 40) << where;  // of ~9,000 drawn
        }
    }
}

struct KeepCase {
    const char* name;
    int w, h;
    Rgba (*paint)(int x, int y);
    Rect kept;  // picture pixels from the top-left corner
    bool trimmed;
};

Rgba clear(int, int) {
    return Rgba{0, 0, 0, 0};
}
Rgba cornerDot(int x, int y) {  // visible in [0, 40) x [0, 30)
    return x < 40 && y < 30 ? Rgba{10, 200, 30, 200} : Rgba{0, 0, 0, 0};
}
Rgba tinyDot(int x, int y) {  // a 40 x 40 picture: too small to bother
    return x >= 10 && x < 20 && y >= 10 && y < 20 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 0, 0};
}
Rgba thinMargin(int x, int y) {  // 100 x 100, visible in [2, 98)
    return x >= 2 && x < 98 && y >= 2 && y < 98 ? Rgba{0, 0, 255, 90} : Rgba{0, 0, 0, 0};
}

const KeepCase kKeepCases[] = {
    {"wide margins: the shape and one clear pixel around it", kCanvasW, kCanvasH, shape,
     Rect(49, 29, 62, 52), true},
    {"in a corner: no pixel beyond the picture", 160, 120, cornerDot, Rect(0, 0, 41, 31), true},
    {"a small picture is kept whole", 40, 40, tinyDot, Rect(0, 0, 40, 40), false},
    {"a thin margin is not worth it", 100, 100, thinMargin, Rect(0, 0, 100, 100), false},
    {"nothing visible: nothing kept", 100, 100, clear, Rect(0, 0, 0, 0), true},
};

Size handleSize(const Texture& texture) {
    int w = 0;
    int h = 0;
    SDL_QueryTexture(static_cast<SDL_Texture*>(texture.backendHandle()), nullptr, nullptr, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

// The texture holds only the kept rectangle (at least a pixel); everything
// that measures the picture still sees its whole size. Both ways a loader
// makes textures (on a worker, or at once) trim alike; switched off, none do.
TEST_P(TrimmedPictureTest, TextureKeepsOnlyTheVisibleRectangle) {
    SdlImageLoader direct(engine_->renderer().blend());
    for (const KeepCase& c : kKeepCases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string("keep") + std::to_string(&c - kKeepCases) + ".png";
        ASSERT_TRUE(writePng(engine_->resources().file(name), c.w, c.h, c.paint));
        Texture* texture = load(name, true);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.w);
        EXPECT_EQ(texture->height(), c.h);
        EXPECT_EQ(texture->isTrimmed(), c.trimmed);
        EXPECT_EQ(texture->keptRect(), c.kept);
        const Size stored = handleSize(*texture);
        EXPECT_EQ(stored.width, std::max(1.0f, c.kept.size.width));
        EXPECT_EQ(stored.height, std::max(1.0f, c.kept.size.height));
        EXPECT_EQ(TextureCache::instance().pixelBytes(),
                  static_cast<size_t>(c.kept.size.width * c.kept.size.height * 4));
        Sprite* sprite = Sprite::createWithTexture(texture);
        EXPECT_EQ(sprite->getContentSize(), Size(static_cast<float>(c.w), static_cast<float>(c.h)));

        RefPtr<Texture> atOnce(Texture::create(texture->path(), 0, 0));
        ASSERT_TRUE(direct.load(texture->path(), *atOnce));
        EXPECT_EQ(atOnce->keptRect(), c.kept);
        EXPECT_EQ(handleSize(*atOnce), stored);

        Texture* untrimmed = load(name, false);
        ASSERT_NE(untrimmed, nullptr);
        EXPECT_FALSE(untrimmed->isTrimmed());
        EXPECT_EQ(handleSize(*untrimmed), Size(static_cast<float>(c.w), static_cast<float>(c.h)));
    }
}

// A picture with nothing visible draws nothing, however it is shown.
TEST_P(TrimmedPictureTest, WhollyClearPictureDrawsNothing) {
    ASSERT_TRUE(writePng(engine_->resources().file("clear.png"), 200, 200, clear));
    Texture* texture = load("clear.png", true);
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(texture->isTrimmed());
    scene_->addChild(ColorLayer::create(Color4B(20, 90, 160, 255)), -1);
    const std::vector<Rgba> empty = engine_->frame();
    const Rect part(50, 50, 100, 100);
    Sprite* whole = Sprite::createWithTexture(texture);
    Sprite* flipped = Sprite::createWithTexture(texture, &part);
    whole->setPosition(240, 400);
    flipped->setPosition(100, 200);
    flipped->setFlipX(true);
    flipped->setRotation(20);
    scene_->addChild(whole);
    scene_->addChild(flipped);
    EXPECT_EQ(engine_->frame(), empty);
}

INSTANTIATE_TEST_SUITE_P(Trimming, TrimmedPictureTest, ::testing::Values(RendererChoice::OpenGL),
                         [](const auto& info) { return rendererName(info.param); });

// The software renderer keeps every picture whole (see BlendSupport::trimsPictures).
TEST(TrimmedPictureSoftwareTest, SoftwareRendererKeepsPicturesWhole) {
    HeadlessEngine engine(RendererChoice::Software);
    ASSERT_TRUE(engine.ok()) << engine.error();
    ASSERT_TRUE(writePng(engine.resources().file("shape.png"), kCanvasW, kCanvasH, shape));
    TextureCache::instance().removeAll();
    Texture* texture = TextureCache::instance().addImage("shape.png");
    ASSERT_NE(texture, nullptr);
    texture->finishLoad();
    EXPECT_FALSE(texture->isTrimmed());
    EXPECT_EQ(handleSize(*texture), Size(kCanvasW, kCanvasH));
    TextureCache::instance().removeAll();
}

}  // namespace
