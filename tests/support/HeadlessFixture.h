#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Point.h"
#include "engine/core/Rect.h"
#include "engine/render/RecordingRenderer.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace enginetest {

// Boots the director with no device: a 480 x 800 pixel frame (design width
// 480), a recording renderer, virtual time in frames of 1/60 s. Touches are
// injected in window pixels (top-left origin). TearDown resets the
// director, the texture cache, the autorelease pool and the audio log, so
// every test starts from nothing.
class HeadlessFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;

    // Window size in pixels; the design width stays 480.
    void setFrameSize(float pxWidth, float pxHeight);

    // Runs whole frames of kFrame through Director::mainLoop (drawing each).
    void stepFrames(int frames);
    // As many whole frames as fit in `seconds` (rounded to the nearest frame).
    void stepSeconds(double seconds);
    // Virtual seconds stepped since SetUp.
    double now() const;

    // Each queues the touch event and steps one frame, so it is dispatched.
    void touchDown(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchUp(int id, float x, float y);
    void touchCancel(int id);
    // Finger 0 down and up at a window pixel (two frames).
    void tap(float x, float y);
    // Same with design points (bottom-left origin).
    void tapPoint(engine::Point design);
    // Taps the centre of a node's box on screen.
    void tapNode(const engine::Node* node);
    // Design point -> window pixel.
    engine::Point toPixels(engine::Point design) const;

    // A new scene holding one sprite of each picture, in order.
    static engine::Scene* sceneOfPictures(const std::vector<std::string>& pictures);

    // Searches the running scene (and, during a transition, both scenes)
    // depth first in drawing order. The first match or nullptr.
    engine::Node* findNode(const std::function<bool(const engine::Node&)>& match) const;
    std::vector<engine::Node*> findNodes(
        const std::function<bool(const engine::Node&)>& match) const;
    engine::Node* findByTag(int tag) const;
    engine::Node* findByType(const std::string& typeName) const;
    engine::Node* findByPicture(const std::string& pictureName) const;
    std::vector<engine::Node*> findAllByTag(int tag) const;
    std::vector<engine::Node*> findAllByType(const std::string& typeName) const;
    std::vector<engine::Node*> findAllByPicture(const std::string& pictureName) const;

    // Visible, and every ancestor visible too.
    static bool isShown(const engine::Node* node);
    // The node's anchor point in design points on screen.
    static engine::Point worldPosition(const engine::Node* node);
    // The node's content box on screen (axis-aligned).
    static engine::Rect worldBox(const engine::Node* node);

    // Files of the sound effects played (the audio event log's "playEffect" entries) since
    // SetUp or the last clear of the log, in order; and how often one file was played.
    std::vector<std::string> playedEffects() const;
    int timesPlayed(const std::string& file) const;

    engine::Scene* runningScene() const;
    engine::RecordingRenderer& renderer() { return renderer_; }
    // Ref::liveObjectCount() when SetUp finished.
    long liveObjectsAtStart() const { return liveAtStart_; }

  private:
    engine::RecordingRenderer renderer_;
    long liveAtStart_ = 0;
};

}  // namespace enginetest

// Tests write TEST_F(HeadlessFixture, ...) or derive their own fixture from it.
using HeadlessFixture = enginetest::HeadlessFixture;
