// Pixels drawn by the SDL renderer, on SDL's software renderer and on
// OpenGL (the offscreen driver through EGL): transforms, blending, opacity,
// labels, primitives and missing pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PlatformFixture.h"
#include "TubeNode.h"
#include "engine/core/Create.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlImageLoader.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Label.h"

using namespace engine;
using namespace platformtest;

namespace {

const Rgba kWhite{255, 255, 255, 255};
const Rgba kRed{255, 0, 0, 255};

class RendererPixelTest : public ::testing::TestWithParam<RendererChoice> {
  protected:
    void SetUp() override {
        engine_ = std::make_unique<HeadlessEngine>(GetParam());
        ASSERT_TRUE(engine_->ok()) << engine_->error();
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
    }
    void TearDown() override {
        Director::instance().reset();
        TextureCache::instance().removeAll();
        engine_.reset();
    }
    Sprite* sprite(const std::string& name, int w, int h, Rgba fill) {
        engine_->write(name, w, h, fill);
        Sprite* s = Sprite::create(name);
        EXPECT_NE(s, nullptr) << name;
        return s;
    }

    std::unique_ptr<HeadlessEngine> engine_;
    Scene* scene_ = nullptr;
};

struct Placement {
    const char* name;
    float parentRotation;
    float parentScaleX;
    float childScaleX;
    float childScaleY;
    float childRotation;
    bool flipX;
    SdlRenderer::Path path;
};

// Every point inside the picture lands where the node's transform says, and
// the points just outside it stay background.
TEST_P(RendererPixelTest, TransformedChildLandsWhereItsTransformSays) {
    const Placement placements[] = {
        {"plain", 0, 1, 1, 1, 0, false, SdlRenderer::Path::Copy},
        {"scaled", 0, 1, 2.0f, 0.5f, 0, false, SdlRenderer::Path::Copy},
        {"rotated parent, stretched child", 90, 1, 2.0f, 1, 0, false, SdlRenderer::Path::CopyEx},
        {"turned and mirrored", 0, 1, 1.5f, 1, 37, true, SdlRenderer::Path::CopyEx},
        {"negative scale", 20, 1, -1.0f, 1.5f, 0, false, SdlRenderer::Path::CopyEx},
        {"skewed: turned child in a stretched parent", 0, 2.5f, 1, 1, 30, false,
         SdlRenderer::Path::Geometry},
        {"skewed and mirrored", 15, 0.6f, 1, 1.4f, -50, true, SdlRenderer::Path::Geometry},
    };
    engine_->write("bar.png", 40, 20, kRed);
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        Node* parent = Node::create();
        parent->setPosition(240, 400);
        parent->setRotation(p.parentRotation);
        parent->setScaleX(p.parentScaleX);
        Sprite* child = Sprite::create("bar.png");
        ASSERT_NE(child, nullptr);
        child->setPosition(30, 10);
        child->setScaleX(p.childScaleX);
        child->setScaleY(p.childScaleY);
        child->setRotation(p.childRotation);
        child->setFlipX(p.flipX);
        parent->addChild(child);
        scene_->addChild(parent);
        std::vector<Rgba> frame = engine_->frame();
        EXPECT_EQ(engine_->renderer().lastPath(), p.path);
        int wrong = 0;
        for (float u = 0.1f; u < 1.0f; u += 0.2f) {
            for (float v = 0.1f; v < 1.0f; v += 0.2f) {
                Point inside = child->convertToWorldSpace(Point(40 * u, 20 * v));
                wrong += near(engine_->atWorld(frame, inside.x, inside.y), kRed, 8) ? 0 : 1;
                Point outside = child->convertToWorldSpace(Point(40 * u, 20 * (1.1f + v)));
                wrong += near(engine_->atWorld(frame, outside.x, outside.y), kWhite, 8) ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0);
        parent->removeFromParent();
    }
}

// A scale that float arithmetic leaves a hair off 1 (an action's end, a
// product of scales) still draws the picture at exactly its size: every
// column lands, none is squeezed out. SDL would truncate a width of
// 63.99999 to 63 and shrink the whole picture.
TEST_P(RendererPixelTest, APictureAHairUnderItsSizeIsDrawnAtItsSize) {
    const Rgba kBlue{0, 0, 255, 255};
    ASSERT_TRUE(writePng(engine_->resources().file("columns.png"), 64, 16,
                         [&](int x, int) { return x == 63 ? kBlue : kRed; }));
    for (float scale : {0.99999f, 0.9999995f, 1.0f, 1.00001f}) {
        SCOPED_TRACE(scale);
        Sprite* s = Sprite::create("columns.png");
        ASSERT_NE(s, nullptr);
        s->setAnchorPoint(Point(0, 0));
        s->setPosition(100, 400);
        s->setScale(scale);
        scene_->addChild(s);
        std::vector<Rgba> frame = engine_->frame();
        EXPECT_EQ(engine_->renderer().lastPath(), SdlRenderer::Path::Copy);
        const int top = engine_->height() - 400 - 8;
        EXPECT_TRUE(near(engine_->at(frame, 100 + 62, top), kRed, 8))
            << describe(engine_->at(frame, 162, top));
        EXPECT_TRUE(near(engine_->at(frame, 100 + 63, top), kBlue, 8))
            << describe(engine_->at(frame, 163, top));
        EXPECT_TRUE(near(engine_->at(frame, 100 + 64, top), kWhite, 8))
            << describe(engine_->at(frame, 164, top));
        s->removeFromParent();
    }
}

struct EdgeCase {
    const char* name;
    float x, y, rotation;
    bool drawn;
    Point seen;  // a point that shows red when the picture is drawn
};

// A picture wholly off the output is skipped; one that reaches in by a
// pixel, or whose turned corner does, is still drawn.
TEST_P(RendererPixelTest, PicturesWhollyOffTheOutputAreNotDrawn) {
    engine_->write("square.png", 40, 40, kRed);
    const EdgeCase cases[] = {
        {"left of the window", -20.5f, 400, 0, false, {}},
        {"right of it", 500.5f, 400, 0, false, {}},
        {"below it", 240, -20.5f, 0, false, {}},
        {"above it", 240, 820.5f, 0, false, {}},
        {"far away", -3000, 5000, 0, false, {}},
        {"two pixels in from the left", -18, 400, 0, true, {1, 400}},
        {"two pixels in from the top", 240, 818, 0, true, {240, 799}},
        {"only its turned corner reaches in", -24, 400, 45, true, {1, 400}},
        {"whole and inside", 240, 400, 0, true, {240, 400}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* square = Sprite::create("square.png");
        ASSERT_NE(square, nullptr);
        square->setPosition(c.x, c.y);
        square->setRotation(c.rotation);
        scene_->addChild(square);
        std::vector<Rgba> frame = engine_->frame();
        EXPECT_EQ(engine_->renderer().lastPath() == SdlRenderer::Path::Culled, !c.drawn);
        if (c.drawn) {
            EXPECT_TRUE(near(engine_->atWorld(frame, c.seen.x, c.seen.y), kRed, 8))
                << describe(engine_->atWorld(frame, c.seen.x, c.seen.y));
        }
        square->removeFromParent();
    }
    // Solid rectangles follow the same rule.
    ColorLayer* band = ColorLayer::create(Color4B(255, 0, 0, 255), 100, 50);
    band->setPosition(0, -50);
    scene_->addChild(band);
    engine_->frame();
    EXPECT_EQ(engine_->renderer().lastPath(), SdlRenderer::Path::Culled);
    band->setPosition(0, -49);
    std::vector<Rgba> frame = engine_->frame();
    EXPECT_EQ(engine_->renderer().lastPath(), SdlRenderer::Path::Solid);
    EXPECT_TRUE(near(engine_->atWorld(frame, 50, 0.5f), kRed, 8));
}

struct Smoothing {
    const char* name;
    float scale;
    float rotation;
};
const Smoothing kSmoothings[] = {
    {"scaled up", 10, 0}, {"scaled and turned", 10, 30}, {"turned a quarter", 10, 90}};

// A picture drawn larger or turned is sampled linearly: the seam between
// two colours becomes a ramp of mixed pixels instead of a hard stair.
TEST_P(RendererPixelTest, ScaledAndTurnedPicturesAreSampledSmoothly) {
    ASSERT_TRUE(writePng(engine_->resources().file("seam.png"), 8, 8, [](int x, int) {
        return x < 4 ? Rgba{0, 0, 255, 255} : kRed;
    }));
    for (const Smoothing& c : kSmoothings) {
        SCOPED_TRACE(c.name);
        Sprite* seam = Sprite::create("seam.png");
        ASSERT_NE(seam, nullptr);
        seam->setPosition(240, 400);
        seam->setScale(c.scale);
        seam->setRotation(c.rotation);
        scene_->addChild(seam);
        std::vector<Rgba> frame = engine_->frame();
        // Ten samples a picture pixel across the seam, on 16 rows: a hard
        // edge has no mixed sample, a linear ramp about six on every row.
        int rowsWithARamp = 0;
        for (int row = 0; row < 16; ++row) {
            int mixed = 0;
            for (int i = 0; i <= 20; ++i) {
                Point p = seam->convertToWorldSpace(Point(3 + i * 0.1f, 0.5f + row * 0.45f));
                Rgba px = engine_->atWorld(frame, p.x, p.y);
                mixed += px.r > 50 && px.r < 205 ? 1 : 0;
            }
            rowsWithARamp += mixed >= 3 ? 1 : 0;
        }
        EXPECT_EQ(rowsWithARamp, 16) << "the seam is a hard edge";
        seam->removeFromParent();
    }
}

// Linear sampling must not pull the colour of clear pixels into a shape's
// edge: a red square on a clear ground, enlarged over white, has no dark
// rim (on straight-alpha renderers the clear pixels are black).
TEST_P(RendererPixelTest, SmoothEdgesHaveNoDarkRim) {
    ASSERT_TRUE(writePng(engine_->resources().file("square.png"), 12, 12, [](int x, int y) {
        bool inside = x >= 3 && x < 9 && y >= 3 && y < 9;
        return inside ? kRed : Rgba{0, 0, 0, 0};
    }));
    for (const Smoothing& c : kSmoothings) {
        SCOPED_TRACE(c.name);
        Sprite* square = Sprite::create("square.png");
        ASSERT_NE(square, nullptr);
        square->setPosition(240, 400);
        square->setScale(c.scale);
        square->setRotation(c.rotation);
        scene_->addChild(square);
        std::vector<Rgba> frame = engine_->frame();
        int dark = 0;
        int blended = 0;
        for (int y = 300; y < 500; ++y) {
            for (int x = 140; x < 340; ++x) {
                Rgba px = engine_->at(frame, x, y);
                dark += px.r < 230 ? 1 : 0;
                blended += px.g > 40 && px.g < 215 ? 1 : 0;
            }
        }
        EXPECT_EQ(dark, 0);
        EXPECT_GT(blended, 50) << "the edge is not smoothed";
        square->removeFromParent();
    }
}

// In a window pictures are decoded on worker threads: a sprite is sized at
// once, and its picture is there in the first frame that draws it. A file
// that only looks like a PNG is reported once and draws nothing.
TEST_P(RendererPixelTest, PicturesDecodedInTheBackgroundShowInTheirFirstFrame) {
    ImageLoader* inPlace = TextureCache::instance().getImageLoader();
    auto background = std::make_unique<SdlImageLoader>(engine_->renderer().blend());
    background->setDecodeInBackground(true);
    TextureCache::instance().setImageLoader(background.get());
    LogCapture log;
    engine_->write("late.png", 40, 30, kRed);
    engine_->write("broken.png", 40, 30, kRed);
    std::string broken = engine_->resources().file("broken.png");
    std::string bytes;
    {
        std::ifstream in(broken, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(broken, std::ios::binary) << bytes.substr(0, 33) << "garbage";
    Sprite* late = Sprite::create("late.png");
    Sprite* bad = Sprite::create("broken.png");
    ASSERT_NE(late, nullptr);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(late->getContentSize(), Size(40, 30));
    EXPECT_TRUE(late->getTexture()->isPending());
    late->setPosition(100, 100);
    bad->setPosition(300, 100);
    scene_->addChild(late);
    scene_->addChild(bad);
    std::vector<Rgba> frame = engine_->frame();
    EXPECT_FALSE(late->getTexture()->isPending());
    EXPECT_TRUE(near(engine_->atWorld(frame, 100, 100), kRed, 8));
    EXPECT_TRUE(near(engine_->atWorld(frame, 300, 100), kWhite, 8));
    engine_->frame();
    EXPECT_EQ(log.count("broken.png"), 1);
    scene_->removeAllChildren();
    TextureCache::instance().removeAll();
    TextureCache::instance().setImageLoader(inPlace);
}

// Headless runs decode on workers too (building a scene does not stop for
// its pictures), and a shot still shows every picture.
TEST_P(RendererPixelTest, HeadlessSessionsDecodePicturesAheadOfTheirFirstDraw) {
    Sprite* picture = sprite("ahead.png", 40, 30, kRed);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->getTexture()->isPending());
    EXPECT_EQ(picture->getContentSize(), Size(40, 30));
    picture->setPosition(100, 100);
    scene_->addChild(picture);
    std::vector<Rgba> frame = engine_->frame();
    EXPECT_TRUE(near(engine_->atWorld(frame, 100, 100), kRed, 8));
}

// As in a window: pictures decode on workers, textures are made a few per
// frame, and a frame that would show one not ready is held back. Every frame
// that is drawn shows each picture of the new scene whole, never a blank.
TEST_P(RendererPixelTest, FramesHeldForPicturesShowEveryPictureWhole) {
    Director& director = Director::instance();
    director.setRedrawOnlyOnChange(true);
    director.setPictureHoldFrames(30);
    director.mainLoop(1.0f / 60, true);
    Scene* next = Scene::create();
    std::vector<std::pair<Point, Rgba>> expected;
    for (int i = 0; i < 16; ++i) {
        Rgba fill{static_cast<uint8_t>(40 + i * 12), static_cast<uint8_t>(200 - i * 10), 90, 255};
        std::string name = "tile" + std::to_string(i) + ".png";
        engine_->write(name, 120, 200, fill);
        Sprite* tile = Sprite::create(name);
        ASSERT_NE(tile, nullptr);
        Point at(60.0f + (i % 4) * 120.0f, 100.0f + (i / 4) * 200.0f);
        tile->setPosition(at);
        next->addChild(tile);
        expected.emplace_back(at, fill);
    }
    director.replaceScene(next);
    int drawn = 0;
    for (int frame = 0; frame < 120 && drawn < 3; ++frame) {
        unsigned long before = director.getDrawnFrameCount();
        director.mainLoop(1.0f / 60, true);
        if (director.getDrawnFrameCount() == before) {
            continue;
        }
        ++drawn;
        director.requestRedraw();  // the next frame is drawn and looked at too
        SDL_Surface* pixels = engine_->renderer().readPixels();
        ASSERT_NE(pixels, nullptr);
        for (const auto& [at, fill] : expected) {
            auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(pixels->pixels) +
                                                  (800 - static_cast<int>(at.y)) * pixels->pitch);
            uint32_t v = row[static_cast<int>(at.x)];
            Rgba got{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                     static_cast<uint8_t>(v), 255};
            EXPECT_TRUE(near(got, fill, 2))
                << "frame " << frame << " at " << at.x << "," << at.y << ": " << describe(got);
        }
        SDL_FreeSurface(pixels);
    }
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(TextureCache::instance().pendingCount(), 0u);
}

// An opaque picture is drawn without blending only while it is drawn at
// full opacity: the same picture faded, plain or turned, in the same frame,
// still blends.
TEST_P(RendererPixelTest, AnOpaquePictureBlendsWhenFaded) {
    Sprite* full = sprite("opaque.png", 40, 40, kRed);
    full->setPosition(100, 100);
    Sprite* faded = Sprite::create("opaque.png");
    faded->setPosition(200, 100);
    faded->setOpacity(128);
    // Through SDL_RenderGeometry: turned in a stretched parent, drawn right
    // after the opaque draw.
    Node* stretched = Node::create();
    stretched->setPosition(300, 100);
    stretched->setScaleX(2);
    Sprite* turned = Sprite::create("opaque.png");
    turned->setRotation(30);
    turned->setOpacity(128);
    stretched->addChild(turned);
    scene_->addChild(full);
    scene_->addChild(stretched);
    scene_->addChild(faded);
    std::vector<Rgba> frame = engine_->frame();
    Rgba pink{255, 127, 127, 255};
    EXPECT_TRUE(near(engine_->atWorld(frame, 100, 100), kRed, 2));
    EXPECT_TRUE(near(engine_->atWorld(frame, 200, 100), pink, 3))
        << describe(engine_->atWorld(frame, 200, 100));
    EXPECT_TRUE(near(engine_->atWorld(frame, 300, 100), pink, 3))
        << describe(engine_->atWorld(frame, 300, 100));
    full->setOpacity(128);
    faded->setOpacity(255);
    frame = engine_->frame();
    EXPECT_TRUE(near(engine_->atWorld(frame, 100, 100), pink, 3));
    EXPECT_TRUE(near(engine_->atWorld(frame, 200, 100), kRed, 2));
}

// Premultiplied blending (GL) and straight blending (software) give the
// same pixel for a half-transparent picture and for half opacity.
TEST_P(RendererPixelTest, HalfTransparentRedOverWhiteIsPink) {
    Sprite* picture = sprite("half.png", 40, 40, Rgba{255, 0, 0, 128});
    picture->setPosition(100, 100);
    Sprite* faded = sprite("solid.png", 40, 40, kRed);
    faded->setPosition(200, 100);
    faded->setOpacity(128);
    // Through SDL_RenderGeometry: a turned picture in a stretched parent.
    Node* stretched = Node::create();
    stretched->setPosition(300, 100);
    stretched->setScaleX(2);
    Sprite* skewed = Sprite::create("solid.png");
    skewed->setRotation(30);
    skewed->setOpacity(128);
    stretched->addChild(skewed);
    scene_->addChild(picture);
    scene_->addChild(faded);
    scene_->addChild(stretched);
    std::vector<Rgba> frame = engine_->frame();
    EXPECT_EQ(engine_->renderer().lastPath(), SdlRenderer::Path::Geometry);
    EXPECT_TRUE(near(engine_->atWorld(frame, 300, 100), Rgba{255, 127, 127, 255}, 3))
        << describe(engine_->atWorld(frame, 300, 100));
    Rgba expected{255, 127, 127, 255};
    EXPECT_TRUE(near(engine_->atWorld(frame, 100, 100), expected, 3))
        << describe(engine_->atWorld(frame, 100, 100));
    EXPECT_TRUE(near(engine_->atWorld(frame, 200, 100), expected, 3))
        << describe(engine_->atWorld(frame, 200, 100));
}

TEST_P(RendererPixelTest, TintModulatesThePicture) {
    Sprite* picture = sprite("grey.png", 40, 40, Rgba{200, 200, 200, 255});
    picture->setPosition(100, 100);
    picture->setColor(Color3B(255, 128, 0));
    scene_->addChild(picture);
    std::vector<Rgba> frame = engine_->frame();
    EXPECT_TRUE(near(engine_->atWorld(frame, 100, 100), Rgba{200, 100, 0, 255}, 3))
        << describe(engine_->atWorld(frame, 100, 100));
}

TEST_P(RendererPixelTest, OpacityDoesNotCascadeToChildren) {
    Sprite* parent = sprite("blue.png", 100, 100, Rgba{0, 0, 255, 255});
    parent->setPosition(240, 400);
    parent->setOpacity(0);
    Sprite* child = sprite("solid.png", 20, 20, kRed);
    child->setPosition(50, 50);
    parent->addChild(child);
    scene_->addChild(parent);
    std::vector<Rgba> frame = engine_->frame();
    EXPECT_TRUE(near(engine_->atWorld(frame, 240, 400), kRed, 2));
    EXPECT_TRUE(near(engine_->atWorld(frame, 200, 360), kWhite, 2));
}

TEST_P(RendererPixelTest, EmptySpriteWithRectIsASolidRectangle) {
    Sprite* solid = Sprite::create();
    solid->setTextureRect(Rect(0, 0, 60, 30));
    solid->setColor(Color3B(0, 0, 255));
    solid->setOpacity(255);
    solid->setPosition(240, 400);
    solid->setRotation(45);
    scene_->addChild(solid);
    std::vector<Rgba> frame = engine_->frame();
    Point inside = solid->convertToWorldSpace(Point(55, 25));
    Point outside = solid->convertToWorldSpace(Point(55, 35));
    EXPECT_TRUE(near(engine_->atWorld(frame, inside.x, inside.y), Rgba{0, 0, 255, 255}, 2));
    EXPECT_TRUE(near(engine_->atWorld(frame, outside.x, outside.y), kWhite, 2));
}

TEST_P(RendererPixelTest, MissingPictureDrawsNothingAndIsLoggedOnce) {
    LogCapture log;
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    EXPECT_EQ(log.count("nowhere.png"), 1);
    // A file that is there but no picture: also nothing, also once.
    FILE* f = std::fopen(engine_->resources().file("broken.png").c_str(), "w");
    std::fputs("not a png", f);
    std::fclose(f);
    Sprite* broken = Sprite::create("broken.png");
    if (broken != nullptr) {
        broken->setPosition(240, 400);
        scene_->addChild(broken);
    }
    Sprite::create("broken.png");
    EXPECT_EQ(log.count("broken.png"), 1);
    std::vector<Rgba> frame = engine_->frame();
    int drawn = 0;
    for (const Rgba& p : frame) {
        drawn += near(p, kWhite, 0) ? 0 : 1;
    }
    EXPECT_EQ(drawn, 0);
}

// Bounding box of the pixels darker than `threshold`.
struct Ink {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, rows = 0;
};
Ink inkOf(const HeadlessEngine& e, const std::vector<Rgba>& frame, int threshold = 128) {
    Ink ink;
    for (int y = 0; y < e.height(); ++y) {
        bool any = false;
        for (int x = 0; x < e.width(); ++x) {
            if (e.at(frame, x, y).r < threshold) {
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
                any = true;
            }
        }
        ink.rows += any ? 1 : 0;
    }
    return ink;
}

TEST_P(RendererPixelTest, LabelWrapsInsideItsBox) {
    Label* label = Label::create("one two three four five six seven eight nine ten eleven", "Arial",
                                 20, Size(200, 150), TextAlign::Center);
    label->setColor(Color3B(0, 0, 0));
    label->setPosition(240, 400);
    scene_->addChild(label);
    EXPECT_EQ(label->getContentSize(), Size(200, 150));
    Ink ink = inkOf(*engine_, engine_->frame());
    // Box: x 140..340, y (top-down) 325..475; text starts at the top.
    EXPECT_GE(ink.minX, 140);
    EXPECT_LE(ink.maxX, 340);
    EXPECT_GE(ink.minY, 325);
    EXPECT_LE(ink.maxY, 475);
    EXPECT_GT(ink.maxY - ink.minY, 2 * 20) << "expected at least three lines";
    // Centred lines: the ink is balanced about the box's middle.
    EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 240, 12);
}

TEST_P(RendererPixelTest, SingleLineLabelIsMeasuredAndCentredOnItsPosition) {
    Label* label = Label::create("Sunnyward", "Arial", 30);
    label->setColor(Color3B(0, 0, 0));
    label->setPosition(240, 400);
    scene_->addChild(label);
    Size size = label->getContentSize();
    EXPECT_GT(size.width, 100);
    EXPECT_LT(size.width, 200);
    EXPECT_GT(size.height, 25);
    Ink ink = inkOf(*engine_, engine_->frame());
    EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 240, 4);
    EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, 400, 6);
}

TEST_P(RendererPixelTest, JapaneseTextRendersInAFontThatHasItsGlyphs) {
    Label* label = Label::create("こんにちは", "Arial", 30);
    label->setColor(Color3B(0, 0, 0));
    label->setPosition(240, 400);
    scene_->addChild(label);
    // Five full-width characters: about five ems wide, not five narrow boxes.
    EXPECT_GT(label->getContentSize().width, 120);
    Ink ink = inkOf(*engine_, engine_->frame());
    EXPECT_GT(ink.maxX - ink.minX, 110);
    EXPECT_GT(ink.rows, 15);
}

// The stethoscope tube: 1,200 segments with a rounding half circle at every
// joint, twice. Drawn as a white band around a pink core, cheaply.
TEST_P(RendererPixelTest, TubeIsAWhiteBandAroundAPinkCore) {
    scene_->addChild(ColorLayer::create(Color4B(0, 0, 0, 255)), -1);
    Node* end = Node::create();
    end->setPosition(300, 400);
    scene_->addChild(end);
    scene_->addChild(sample::TubeNode::create(Point(100, 200), end));
    EXPECT_EQ(sample::TubeNode::segmentsFor(200), 1200);
    std::vector<Rgba> frame = engine_->frame();
    // Points on the curve are pink; 6 points across its tangent, white.
    Point control(300, 400 - 200 / 1.5f);
    for (float t = 0.2f; t < 0.9f; t += 0.2f) {
        float u = 1 - t;
        Point p = Point(100, 200) * (u * u) + control * (2 * u * t) + Point(300, 400) * (t * t);
        Point d = (control - Point(100, 200)) * (2 * u) + (Point(300, 400) - control) * (2 * t);
        Point n = Point(-d.y, d.x) / d.length();
        EXPECT_TRUE(near(engine_->atWorld(frame, p.x, p.y), Rgba{255, 124, 181, 255}, 6))
            << t << " " << describe(engine_->atWorld(frame, p.x, p.y));
        Point side = p + n * 6.5f;
        EXPECT_TRUE(near(engine_->atWorld(frame, side.x, side.y), kWhite, 6)) << t;
        Point away = p + n * 16;
        EXPECT_TRUE(near(engine_->atWorld(frame, away.x, away.y), Rgba{0, 0, 0, 255}, 6)) << t;
    }
}

// A node's own drawing: circles through an angle, with and without the line
// to the centre, straight lines and a quadratic Bezier curve, in the node's
// transform, with the line width in design points.
class Shapes : public Node {
  public:
    static Shapes* create() { return engine::create<Shapes>(); }
    void draw(Renderer& r, const AffineTransform& t) override {
        r.setLineWidth(4);
        r.setDrawColor(Color4B(0, 0, 255, 255));
        r.drawCircle(Point(100, 600), 50, 2 * 3.14159265f, 48, false, t);
        r.drawCircle(Point(300, 600), 50, 3.14159265f, 24, true, t);
        r.setDrawColor(Color4B(255, 0, 0, 255));
        r.drawLine(Point(50, 400), Point(400, 400), t);
        r.drawQuadBezier(Point(50, 100), Point(240, 300), Point(430, 100), 64, t);
    }
};

TEST_P(RendererPixelTest, PrimitivesDrawWhereTheirPointsSay) {
    Shapes* shapes = Shapes::create();
    scene_->addChild(shapes);
    std::vector<Rgba> frame = engine_->frame();
    const Rgba blue{0, 0, 255, 255};
    auto at = [&](float x, float y) { return engine_->atWorld(frame, x, y); };
    EXPECT_TRUE(near(at(150, 600), blue, 2));  // full circle: right, left, top, bottom
    EXPECT_TRUE(near(at(50, 600), blue, 2));
    EXPECT_TRUE(near(at(100, 650), blue, 2));
    EXPECT_TRUE(near(at(100, 550), blue, 2));
    EXPECT_TRUE(near(at(100, 600), kWhite, 2));
    EXPECT_TRUE(near(at(300, 650), blue, 2));  // half circle, counter-clockwise from angle 0
    EXPECT_TRUE(near(at(300, 550), kWhite, 2));
    EXPECT_TRUE(near(at(275, 600), blue, 2));  // the line from the arc's end back to the centre
    EXPECT_TRUE(near(at(225, 600), kWhite, 2));
    EXPECT_TRUE(near(at(200, 400), kRed, 2));
    EXPECT_TRUE(near(at(200, 403), kWhite, 2));  // 4 points wide
    EXPECT_TRUE(near(at(240, 200), kRed, 2));    // the curve's middle: (a + 2c + b) / 4
    EXPECT_TRUE(near(at(240, 300), kWhite, 2));  // the control point is off the curve
}

INSTANTIATE_TEST_SUITE_P(BothRenderers, RendererPixelTest,
                         ::testing::Values(RendererChoice::Software, RendererChoice::OpenGL),
                         [](const auto& info) { return rendererName(info.param); });

}  // namespace
