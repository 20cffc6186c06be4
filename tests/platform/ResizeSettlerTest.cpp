// When a new window size counts: only once it has stayed for a few frames,
// once per settled size, never for an empty (minimised) window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/ResizeSettler.h"

using engine::ResizeSettler;
using engine::Size;

namespace {

constexpr int kSettle = ResizeSettler::kSettleFrames;

struct SizeRun {
    std::string name;
    std::vector<Size> frames;    // the output's size, one a frame
    std::vector<int> settledAt;  // frames (0-based) that report a relayout
};

std::vector<Size> repeat(Size size, int count) {
    return std::vector<Size>(static_cast<size_t>(count), size);
}

std::vector<Size> operator+(std::vector<Size> a, const std::vector<Size>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ResizeSettler, ANewSizeCountsOnceItHasStayedForAFewFrames) {
    const Size start{480, 800};
    const Size wide{960, 768};
    const Size tall{480, 1120};
    const std::vector<SizeRun> runs = {
        {"unchanged", repeat(start, 3 * kSettle), {}},
        {"one resize", repeat(wide, 2 * kSettle), {kSettle}},
        // A drag reports a new size every frame: nothing until it stops.
        {"drag",
         repeat(Size{500, 800}, 1) + repeat(Size{520, 800}, 1) + repeat(wide, 2 * kSettle),
         {2 + kSettle}},
        {"back before settling", repeat(wide, kSettle - 1) + repeat(start, 2 * kSettle), {}},
        {"two resizes",
         repeat(wide, kSettle + 1) + repeat(tall, kSettle + 1),
         {kSettle, 2 * kSettle + 1}},
        {"minimised and restored",
         repeat(Size{0, 0}, 2 * kSettle) + repeat(start, 2 * kSettle),
         {}},
    };
    for (const SizeRun& run : runs) {
        SCOPED_TRACE(run.name);
        ResizeSettler settler(start);
        std::vector<int> settledAt;
        for (size_t i = 0; i < run.frames.size(); ++i) {
            if (settler.settled(run.frames[i])) {
                settledAt.push_back(static_cast<int>(i));
                EXPECT_EQ(settler.laidOutFor(), run.frames[i]);
            }
        }
        EXPECT_EQ(settledAt, run.settledAt);
    }
}

}  // namespace
