// One frame of the engine core: a scene of 300 sprites with 500 running
// actions (moves, rotations, fades, scales, sequences with call-backs and
// repeats), plus a few scheduled call-backs. Reports time per frame for the
// update alone and for update plus drawing into the recording renderer.
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#if __has_include(<benchmark/benchmark.h>)
#include <benchmark/benchmark.h>
// Chooses between the two ways of running at the end: benchmarks registered with the library, or a
// plain main() that times the loop by hand.
#define SW_HAVE_BENCHMARK 1
#endif

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;
// Shared by the sequence call-backs and the scheduled ones. buildScene() does not zero it, so it
// keeps growing when the scene is built again in the same process.
int g_callbacks = 0;

// Builds the scene: 300 sprites, 500 actions.
void buildScene() {
    Director& d = Director::instance();
    // The Director is one shared instance, and the benchmark library may call a benchmark function
    // several times while it settles on an iteration count, so each build has to start by clearing
    // the previous scene.
    d.reset();
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < 300; ++i) {
        Sprite* s = Sprite::create();
        s->setTextureRect(Rect(0, 0, 20 + i % 7, 20 + i % 5));
        // A grid of 20 columns and 15 rows: sprite 299 lands at column 19, row 14, which is (456,
        // 700).
        s->setPosition(static_cast<float>(i % 20) * 24, static_cast<float>(i / 20) * 50);
        layer->addChild(s, i % 3);
        // Every sprite: a looping sequence with a call-back (300 actions).
        s->runAction(RepeatForever::create(Sequence::create(
            {MoveBy::create(0.5f, Point(10, 0)), CallFunc::create([] { ++g_callbacks; }),
             MoveBy::create(0.5f, Point(-10, 0)), DelayTime::create(0.1f)})));
        // Two sprites in three: one more action (200 actions).
        if (i % 3 != 0) {
            ActionInterval* a = nullptr;
            // Among the 200 sprites that get here, i % 4 takes each value 50 times. Sprite 5, for
            // example, passes the test above (5 % 3 is 2) and gets the fade (5 % 4 is 1).
            switch (i % 4) {
                case 0:
                    a = RotateBy::create(1.3f, 90);
                    break;
                case 1:
                    // FadeTo aims at an absolute value, so repeating a single one would change
                    // nothing after the first pass. The second leg brings the opacity back and
                    // keeps every lap busy; the scale and tint pairs work the same way.
                    a = Sequence::create({FadeTo::create(0.4f, 80), FadeTo::create(0.4f, 255)});
                    break;
                case 2:
                    a = EaseInOut::create(
                        Sequence::create({ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.3f, 1)}),
                        2);
                    break;
                default:
                    a = Sequence::create(
                        {TintTo::create(0.7f, 200, 100, 50), TintTo::create(0.7f, 255, 255, 255)});
                    break;
            }
            s->runAction(RepeatForever::create(a));
        }
    }
    for (int i = 0; i < 8; ++i) {
        // Each call-back gets its own key, tick0 to tick7, and its own time value, from 0 to 1.75
        // in steps of 0.25.
        layer->schedule([](float) { ++g_callbacks; }, "tick" + std::to_string(i),
                        0.25f * static_cast<float>(i));
    }
    d.runWithScene(scene);
    d.mainLoop(kFrame, false);  // settle: drain the pool
}

#ifdef SW_HAVE_BENCHMARK

void BM_FrameUpdate(benchmark::State& state) {
    buildScene();
    for (auto _ : state) {
        Director::instance().mainLoop(kFrame, false);
    }
    // Read before reset(), while the scene's actions are still registered.
    state.counters["actions"] = static_cast<double>(Director::instance().getActionManager().size());
    Director::instance().reset();
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_FrameUpdateAndRecord(benchmark::State& state) {
    buildScene();
    RecordingRenderer renderer;
    // Set after buildScene(), which itself begins with a reset(). The Director gets the address of
    // a local object, which lives until after the reset() at the end of this function.
    Director::instance().setRenderer(&renderer);
    for (auto _ : state) {
        Director::instance().mainLoop(kFrame, true);
    }
    Director::instance().reset();
}
BENCHMARK(BM_FrameUpdateAndRecord)->Unit(benchmark::kMicrosecond);

#endif

}  // namespace

#ifdef SW_HAVE_BENCHMARK
BENCHMARK_MAIN();
#else
// Prints a plain mean over all frames, not a best round. At a fixed 1/60 s step, 20000 frames play
// about 333 seconds of scene time.
int main() {
    buildScene();
    constexpr int kFrames = 20000;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        Director::instance().mainLoop(kFrame, false);
    }
    std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    std::printf("frame update, 300 sprites / %zu actions: %.2f us per frame\n",
                Director::instance().getActionManager().size(), took.count() / kFrames);
    Director::instance().reset();
    return 0;
}
#endif
