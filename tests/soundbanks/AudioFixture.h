#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/AutoreleasePool.h"

// Each test starts with a fresh recording audio engine and an empty
// autorelease pool.
class AudioFixture : public ::testing::Test {
  protected:
    void SetUp() override { engine::AudioEngine::install(nullptr); }
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }

    static engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }

    // The log as "action file#id" lines (id only when there is one).
    static std::vector<std::string> events() {
        std::vector<std::string> lines;
        for (const auto& event : audio().eventLog()) {
            std::string line = event.action;
            if (!event.file.empty()) {
                line += " " + event.file;
            }
            if (event.id != 0) {
                line += "#" + std::to_string(event.id);
            }
            lines.push_back(line);
        }
        return lines;
    }

    // Files of the events with `action`, in order.
    static std::vector<std::string> filesOf(const std::string& action) {
        std::vector<std::string> files;
        for (const auto& event : audio().eventLog()) {
            if (event.action == action) {
                files.push_back(event.file);
            }
        }
        return files;
    }
};
