// Where the game's portrait picture goes on screens of every shape: the
// window it opens with, the shape it is laid out for, and the fitted place
// after the window changed.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/ViewFit.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

TEST(ViewFit, TheWindowFitsTheUsableDisplayAndKeepsTheLayoutAt480x800) {
    struct Case {
        Size usable;
        Size window;
    };
    const Case cases[] = {
        {{1920, 1080}, {480, 800}},  // fits: the design size itself
        {{480, 800}, {480, 800}},    // exactly fits
        {{1366, 768}, {459, 765}},   // common laptop: 153 steps of 3x5
        {{1366, 728}, {435, 725}},   // the same with a panel
        {{1280, 800}, {480, 800}},   // just tall enough
        {{1280, 799}, {477, 795}},   // one pixel short
        {{400, 1000}, {399, 665}},   // narrow display: the width limits
        {{2, 2}, {3, 5}},            // absurd: never below one step
    };
    for (const Case& c : cases) {
        Size got = ViewFit::windowSize(Size(480, 800), c.usable);
        EXPECT_EQ(got, c.window) << c.usable.width << "x" << c.usable.height;
        // Every such window lays the game out 480x800.
        Size frame = ViewFit::layoutFrame(got);
        Director::instance().setFrameSize(frame.width, frame.height);
        Director::instance().setDesignResolutionFixedWidth(480);
        EXPECT_EQ(Director::instance().getWinSize(), Size(480, 800));
    }
    Director::instance().reset();
}

TEST(ViewFit, ShapesOutsideThreeByFourToNineByTwentyOneAreLaidOutAtTheNearestEnd) {
    struct Case {
        Size output;
        Size frame;
        float designHeight;
    };
    const Case cases[] = {
        {{480, 800}, {480, 800}, 800},      // in range: all of it
        {{1536, 2048}, {1536, 2048}, 640},  // 3:4 itself
        {{480, 1120}, {480, 1120}, 1120},   // 9:21 itself
        {{1366, 768}, {576, 768}, 640},     // landscape laptop: a 3:4 column
        {{1920, 1080}, {810, 1080}, 640},   // full HD
        {{480, 480}, {360, 480}, 640},      // square
        {{480, 1400}, {480, 1120}, 1120},   // taller than 9:21
        {{720, 1280}, {720, 1280}, 854},    // phone
    };
    for (const Case& c : cases) {
        Size frame = ViewFit::layoutFrame(c.output);
        EXPECT_EQ(frame, c.frame) << c.output.width << "x" << c.output.height;
        Director::instance().setFrameSize(frame.width, frame.height);
        Director::instance().setDesignResolutionFixedWidth(480);
        EXPECT_EQ(Director::instance().getWinSize().height, c.designHeight);
    }
    Director::instance().reset();
}

TEST(ViewFit, AChangedWindowShowsTheLayoutWholeCentredAndKeepsItsDesignSize) {
    struct Case {
        Size picture;
        Size output;
        Rect placed;
    };
    const Case cases[] = {
        {{480, 800}, {960, 1600}, {0, 0, 960, 1600}},         // twice as large
        {{480, 800}, {1366, 768}, {452.6f, 0, 460.8f, 768}},  // fullscreen on a laptop
        {{480, 800}, {480, 1040}, {0, 120, 480, 800}},        // taller: bars above and below
        {{480, 640}, {1920, 1080}, {555, 0, 810, 1080}},      // a 3:4 layout in full HD
        {{480, 1120}, {300, 300}, {85.7143f, 0, 128.571f, 300}},
    };
    for (const Case& c : cases) {
        Rect r = ViewFit::place(c.picture, c.output);
        EXPECT_NEAR(r.origin.x, c.placed.origin.x, 0.01) << c.output.width;
        EXPECT_NEAR(r.origin.y, c.placed.origin.y, 0.01) << c.output.width;
        EXPECT_NEAR(r.size.width, c.placed.size.width, 0.01) << c.output.width;
        EXPECT_NEAR(r.size.height, c.placed.size.height, 0.01) << c.output.width;
        // The director given the fitted frame keeps the layout's design size.
        Director::instance().setFrameSize(r.size.width, r.size.height);
        Director::instance().setDesignResolutionFixedWidth(480);
        EXPECT_EQ(Director::instance().getWinSize(), c.picture) << c.output.width;
    }
    Director::instance().reset();
}

}  // namespace
