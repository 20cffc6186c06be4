#pragma once

#include "HeadlessFixture.h"
#include "app/AbstractScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Language.h"
#include "engine/scene/Director.h"

// The engine's headless fixture plus what the application frame keeps
// process-wide: an empty navigation list, default search paths and
// language, and a fresh recording audio engine for each test.
class AppFixture : public HeadlessFixture {
  protected:
    void SetUp() override {
        resetFrame();
        HeadlessFixture::SetUp();
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        resetFrame();
    }

    static engine::Director& director() { return engine::Director::instance(); }

  private:
    static void resetFrame() {
        AbstractScene::clearSceneList();
        engine::FileUtils::instance().reset();
        engine::Language::setOverride(std::nullopt);
        engine::AudioEngine::install(nullptr);
    }
};
