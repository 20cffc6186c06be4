/*
 * Runs the engine's director for tests without a device and gives them touches, virtual time, node
 * searches and sound counts. Everything goes through the engine's shared instances, so SetUp and
 * TearDown bring those back to a known state around each test. Time moves only when frames are
 * stepped: a touch helper hands its event to the dispatcher and steps one frame, and taps are
 * built from those helpers. Searches start from the running scene and use one recursive walk,
 * which either stops at the first match or gathers them all.
 */
#include "HeadlessFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/Transition.h"

namespace enginetest {

using engine::Director;
using engine::Node;
using engine::Point;

namespace {

// Tests a node before its children, so a parent comes ahead of its descendants in `out`. Hidden
// nodes are matched too; use isShown to tell them apart. With firstOnly, `out` must be empty on
// entry, because a non-empty `out` is the signal to stop.
void collect(Node* node, const std::function<bool(const Node&)>& match, std::vector<Node*>& out,
             bool firstOnly) {
    if (match(*node)) {
        out.push_back(node);
        if (firstOnly) {
            return;
        }
    }
    for (Node* child : node->getChildren()) {
        collect(child, match, out, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

// The places a search starts from, empty when no scene is running. During a transition the running
// scene is the transition itself, so the outgoing and incoming scenes are added after it when they
// are set.
std::vector<Node*> roots() {
    std::vector<Node*> out;
    engine::Scene* running = Director::instance().getRunningScene();
    if (running == nullptr) {
        return out;
    }
    out.push_back(running);
    if (auto* t = dynamic_cast<engine::Transition*>(running)) {
        if (t->outScene() != nullptr) {
            out.push_back(t->outScene());
        }
        if (t->inScene() != nullptr) {
            out.push_back(t->inScene());
        }
    }
    return out;
}

}  // namespace

// The reset comes first so that the sizes and renderer set here are not lost to it. At 480 x 800
// with a design width of 480, one design point is one pixel.
void HeadlessFixture::SetUp() {
    Director& director = Director::instance();
    director.reset();
    director.setFrameSize(480, 800);
    director.setDesignResolutionFixedWidth(480);
    director.setRenderer(&renderer_);
    renderer_.clear();
    engine::AudioEngine::instance().clearEventLog();
    // Read last, so objects made during the setup above belong to the baseline and are not taken
    // for a test's own.
    liveAtStart_ = engine::Ref::liveObjectCount();
}

// The director lets go first, then the texture cache and the autorelease pool. The log is cleared
// after them so that anything logged on the way does not reach the next test.
void HeadlessFixture::TearDown() {
    Director::instance().reset();
    engine::TextureCache::instance().removeAll();
    engine::AutoreleasePool::instance().drain();
    engine::AudioEngine::instance().clearEventLog();
    renderer_.clear();
}

// The design resolution is set again because its scale depends on the frame: a 960 pixel wide
// window gives two pixels per design point.
void HeadlessFixture::setFrameSize(float pxWidth, float pxHeight) {
    Director::instance().setFrameSize(pxWidth, pxHeight);
    Director::instance().setDesignResolutionFixedWidth(480);
}

void HeadlessFixture::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Director::instance().mainLoop(static_cast<float>(kFrame));
    }
}

void HeadlessFixture::stepSeconds(double seconds) {
    // 0.5 s gives 30 frames, 0.51 s is 30.6 and gives 31, and anything under half a frame steps
    // none.
    stepFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

double HeadlessFixture::now() const {
    return Director::instance().getTotalTime();
}

void HeadlessFixture::touchDown(int id, float x, float y) {
    Director::instance().getTouchDispatcher().injectBegan(id, Point(x, y));
    stepFrames(1);
}

void HeadlessFixture::touchMove(int id, float x, float y) {
    Director::instance().getTouchDispatcher().injectMoved(id, Point(x, y));
    stepFrames(1);
}

void HeadlessFixture::touchUp(int id, float x, float y) {
    Director::instance().getTouchDispatcher().injectEnded(id, Point(x, y));
    stepFrames(1);
}

void HeadlessFixture::touchCancel(int id) {
    Director::instance().getTouchDispatcher().injectCancelled(id);
    stepFrames(1);
}

// Down and up fall in separate frames, so a node sees the press handled before the release.
void HeadlessFixture::tap(float x, float y) {
    touchDown(0, x, y);
    touchUp(0, x, y);
}

Point HeadlessFixture::toPixels(Point design) const {
    return Director::instance().convertToUI(design);
}

// Design points count upwards and window pixels downwards: in the default window (100, 700) is
// tapped at pixel (100, 100).
void HeadlessFixture::tapPoint(Point design) {
    Point px = toPixels(design);
    tap(px.x, px.y);
}

void HeadlessFixture::tapNode(const Node* node) {
    // A failed ASSERT leaves only this function; the calling test goes on without the tap having
    // happened.
    ASSERT_NE(node, nullptr);
    engine::Rect box = worldBox(node);
    tapPoint(Point(box.getMidX(), box.getMidY()));
}

// Returns at the first root with a match, so `out` is still empty whenever collect is called.
Node* HeadlessFixture::findNode(const std::function<bool(const Node&)>& match) const {
    std::vector<Node*> out;
    for (Node* root : roots()) {
        collect(root, match, out, true);
        if (!out.empty()) {
            return out.front();
        }
    }
    return nullptr;
}

// Matches are listed root by root without removing duplicates, so a node reachable from two roots
// appears twice.
std::vector<Node*> HeadlessFixture::findNodes(const std::function<bool(const Node&)>& match) const {
    std::vector<Node*> out;
    for (Node* root : roots()) {
        collect(root, match, out, false);
    }
    return out;
}

Node* HeadlessFixture::findByTag(int tag) const {
    return findNode([tag](const Node& n) { return n.getTag() == tag; });
}

Node* HeadlessFixture::findByType(const std::string& typeName) const {
    return findNode([&](const Node& n) { return n.typeName() == typeName; });
}

Node* HeadlessFixture::findByPicture(const std::string& pictureName) const {
    return findNode([&](const Node& n) { return n.pictureName() == pictureName; });
}

std::vector<Node*> HeadlessFixture::findAllByTag(int tag) const {
    return findNodes([tag](const Node& n) { return n.getTag() == tag; });
}

std::vector<Node*> HeadlessFixture::findAllByType(const std::string& typeName) const {
    return findNodes([&](const Node& n) { return n.typeName() == typeName; });
}

std::vector<Node*> HeadlessFixture::findAllByPicture(const std::string& pictureName) const {
    return findNodes([&](const Node& n) { return n.pictureName() == pictureName; });
}

// A null node skips the loop and counts as not shown, so a failed search can be passed in
// directly.
bool HeadlessFixture::isShown(const Node* node) {
    for (const Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return node != nullptr;
}

Point HeadlessFixture::worldPosition(const Node* node) {
    return node->convertToWorldSpace(node->getAnchorPointInPoints());
}

// Covers the node's own content size only; children reaching beyond it do not widen the box.
// `node` must not be null.
engine::Rect HeadlessFixture::worldBox(const Node* node) {
    engine::Size s = node->getContentSize();
    return node->nodeToWorldTransform().apply(engine::Rect(0, 0, s.width, s.height));
}

engine::Scene* HeadlessFixture::runningScene() const {
    return Director::instance().getRunningScene();
}

// Background music is logged under another action and is therefore not included.
std::vector<std::string> HeadlessFixture::playedEffects() const {
    std::vector<std::string> files;
    for (const auto& event : engine::AudioEngine::instance().eventLog()) {
        if (event.action == "playEffect") {
            files.push_back(event.file);
        }
    }
    return files;
}

int HeadlessFixture::timesPlayed(const std::string& file) const {
    const std::vector<std::string> files = playedEffects();
    return static_cast<int>(std::count(files.begin(), files.end(), file));
}

engine::Scene* HeadlessFixture::sceneOfPictures(const std::vector<std::string>& pictures) {
    engine::Scene* scene = engine::Scene::create();
    for (const std::string& picture : pictures) {
        scene->addChild(engine::Sprite::create(picture));
    }
    return scene;
}

}  // namespace enginetest
