// The arm marks are placed by formulas from the sizes of the arm and mark
// pictures; this reads the pictures' pixels to prove that every mark of
// every complaint, in every splinter place, lies on the arm of every
// patient's picture set (not on the background around it).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

#include "ZoomTestSupport.h"
#include "engine/io/FileUtils.h"
#include "zoom/BodyZoom.h"

using namespace zoomtest;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface loadRgba(const std::string& name) {
    const std::string path = engine::FileUtils::instance().fullPathForFilename(name);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return Surface(nullptr, SDL_FreeSurface);
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return Surface(rgba, SDL_FreeSurface);
}

// Opaque at (x, y) in the picture's own y-up points.
bool opaqueAt(SDL_Surface* picture, float x, float y) {
    const int px = static_cast<int>(x);
    const int row = picture->h - 1 - static_cast<int>(y);
    if (px < 0 || row < 0 || px >= picture->w || row >= picture->h) {
        return false;
    }
    const auto* pixels = static_cast<const Uint8*>(picture->pixels);
    return pixels[row * picture->pitch + px * 4 + 3] > 200;
}

// The middle of the mark (its box shrunk by a fifth on each side) is on
// the arm at its corners and centre.
::testing::AssertionResult onTheArm(SDL_Surface* arm, const engine::Rect& box) {
    const float dx = box.size.width / 5;
    const float dy = box.size.height / 5;
    const engine::Point probes[] = {{box.getMinX() + dx, box.getMinY() + dy},
                                    {box.getMaxX() - dx, box.getMinY() + dy},
                                    {box.getMinX() + dx, box.getMaxY() - dy},
                                    {box.getMaxX() - dx, box.getMaxY() - dy},
                                    {box.getMidX(), box.getMidY()}};
    for (const auto& p : probes) {
        if (!opaqueAt(arm, p.x, p.y)) {
            return ::testing::AssertionFailure() << "off the arm at (" << p.x << ", " << p.y << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

class ArmMarkArtTest : public ZoomTest {};

TEST_F(ArmMarkArtTest, EveryArmMarkLiesOnTheArm) {
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    for (const Shown& c : kShown) {
        if (c.part != RightOfScreenArm && c.part != LeftOfScreenArm) {
            continue;
        }
        const bool splinter = c.disease == 25 || c.disease == 26;
        for (int character = 1; character <= 7; ++character) {
            for (int place = 0; place < (splinter ? 5 : 1); ++place) {
                SCOPED_TRACE("disease " + std::to_string(c.disease) + " patient " +
                             std::to_string(character) + " place " + std::to_string(place));
                visit(character, {c.disease});
                BodyZoom* zoom = BodyZoom::create(zoomPicture(c.part));
                zoom->setRandomNumberRight(place);
                zoom->setRandomNumberleft(place);
                zoom->showHandIll(false, c.part == RightOfScreenArm);
                Surface arm = loadRgba(zoom->pictureName());
                ASSERT_TRUE(arm) << zoom->pictureName();
                EXPECT_TRUE(onTheArm(arm.get(), zoom->getHandInjury()->boundingBox()));
                if (splinter) {
                    EXPECT_TRUE(onTheArm(arm.get(), zoom->getHandOverlay()->boundingBox()));
                }
            }
        }
    }
    IMG_Quit();
}
