#pragma once

#include <gtest/gtest.h>

#include "app/AbstractScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Language.h"
#include "engine/scene/Director.h"

// A clean engine for each test: no scenes, no navigation list, default
// search paths and language, a fresh recording audio engine. Time is
// virtual: frames of 1/60 s.
class AppFixture : public ::testing::Test {
  protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }

    static void stepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Director::instance().mainLoop(1.0f / 60.0f, false);
        }
    }
    static void stepSeconds(float seconds) { stepFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    static engine::Director& director() { return engine::Director::instance(); }

  private:
    static void resetAll() {
        AbstractScene::clearSceneList();
        engine::Director::instance().reset();
        engine::AutoreleasePool::instance().drain();
        engine::FileUtils::instance().reset();
        engine::Language::setOverride(std::nullopt);
        engine::AudioEngine::install(nullptr);
    }
};
