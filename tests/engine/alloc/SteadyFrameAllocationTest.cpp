// A frame in the steady state must not allocate: with hundreds of running
// actions a per-frame allocation shows at once in the frame time. This test
// counts calls to operator new, so it has its own executable.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {
std::atomic<long> g_news{0};
}

void* operator new(std::size_t n) {
    ++g_news;
    if (void* p = std::malloc(n ? n : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

TEST(SteadyFrameTest, UpdatingRunningActionsAndSchedulesAllocatesNothing) {
    Director& d = Director::instance();
    d.reset();
    Scene* scene = Scene::create();
    int calls = 0;
    for (int i = 0; i < 50; ++i) {
        Sprite* s = Sprite::create();
        s->setTextureRect(Rect(0, 0, 10, 10));
        scene->addChild(s, i % 4);
        s->runAction(RepeatForever::create(Sequence::create(
            {MoveBy::create(0.2f, Point(5, 0)), CallFunc::create([&calls] { ++calls; }),
             EaseBounceOut::create(MoveBy::create(0.2f, Point(-5, 0))),
             Repeat::create(Spawn::create({FadeTo::create(0.1f, 10), RotateTo::create(0.1f, 90)}),
                            2),
             DelayTime::create(0.05f)})));
        s->schedule([&calls](float) { ++calls; }, "tick", 0.1f);
    }
    d.runWithScene(scene);
    RecordingRenderer renderer;
    d.setRenderer(&renderer);
    for (int i = 0; i < 120; ++i) {
        d.mainLoop(1.0f / 60);  // warm up: vectors reach their size
    }
    long before = g_news.load();
    for (int i = 0; i < 600; ++i) {
        d.mainLoop(1.0f / 60, false);
    }
    EXPECT_EQ(g_news.load() - before, 0);
    EXPECT_GT(calls, 1000);
    d.reset();
}
