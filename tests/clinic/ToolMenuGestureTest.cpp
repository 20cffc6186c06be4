// The tool menu's gestures in the arm zoom: swipes and taps on the scroll
// arrow ask the room to scroll the view, and only there.
#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "RecordingDelegate.h"
#include "clinic/MenuPageItemLayer.h"
#include "clinic/ScrollMenuLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using engine::Point;

enum class Gesture { SwipeUp, SwipeDown, TapOnArrow, TapBesideArrow };

struct GestureCase {
    const char* name;
    // The fields combine freely: the arrow sprite is in the scene in every case, and arrowShown
    // decides whether the menu is told about it.
    Gesture gesture;
    bool arrowShown;
    bool isTop;
    std::vector<std::string> scrolls;  // what the room is asked, in order
};

class ToolMenuGestureTest : public HeadlessFixture,
                            public ::testing::WithParamInterface<GestureCase> {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::Scene* scene = engine::Scene::create();
        menu_ = ScrollMenuLayer::layerWithLayersMenu({MenuPageItemLayer::layer()}, 0);
        menu_->setDelegate(&room_);
        // Despite the name, the menu has to take touches after this call: the swipes and taps of
        // the tests are expected to reach the delegate.
        menu_->disableTouch(true);
        scene->addChild(menu_);
        // A 40 x 40 arrow centred at (400, 400).
        arrow_ = engine::Sprite::create();
        arrow_->setTextureRect(engine::Rect(0, 0, 40, 40));
        arrow_->setPosition(400, 400);
        scene->addChild(arrow_);
        engine::Director::instance().runWithScene(scene);
        stepFrames(1);
    }
    void TearDown() override {
        // A plain pointer to a node in the scene, dropped before the base class takes the engine
        // down.
        menu_ = nullptr;
        HeadlessFixture::TearDown();
    }
    // Window pixels are design points with y down at 480 x 800.
    void swipe(float dy) {
        // Starts 160 points left of the arrow's centre, so a swipe does not begin on it. As y runs
        // down, swipe(-100) moves up from 400 to 300 in six steps.
        touchDown(0, 240, 400);
        for (int i = 1; i <= 6; ++i) {
            touchMove(0, 240, 400 + dy * static_cast<float>(i) / 6);
        }
        touchUp(0, 240, 400 + dy);
    }
    clinictest::RecordingDelegate room_;
    ScrollMenuLayer* menu_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
};

TEST_P(ToolMenuGestureTest, ScrollsTheArmZoomOnlyWhereItCan) {
    const GestureCase& c = GetParam();
    // Without an arrow the menu is outside the arm zoom, and neither swipes nor taps may scroll.
    if (c.arrowShown) {
        menu_->setArrow(arrow_);
    }
    menu_->setIsTop(c.isTop);
    switch (c.gesture) {
        case Gesture::SwipeUp:
            swipe(-100);
            break;
        case Gesture::SwipeDown:
            swipe(100);
            break;
        // The picture covers 380 to 420 both ways. Pixel (376, 423) is the point (376, 377), so 4
        // left of it and 3 below, both within the 5.
        case Gesture::TapOnArrow:
            // The arrow answers up to 5 points left of and below its picture.
            tap(376, 423);
            break;
        case Gesture::TapBesideArrow:
            // 6 points left of the picture's edge at 380, one more than the arrow allows.
            tap(374, 400);
            break;
    }
    // The delegate records other calls too, so those that begin with "scrollScreen" are picked
    // out, in their order.
    std::vector<std::string> scrolls;
    for (const std::string& call : room_.calls) {
        if (call.rfind("scrollScreen", 0) == 0) {
            scrolls.push_back(call);
        }
    }
    EXPECT_EQ(scrolls, c.scrolls);
    EXPECT_FALSE(menu_->isTouchBusy());
}

// A swipe scrolls just towards the end not yet reached: up when below the top, down when at it. A
// tap on the arrow switches between the two, so it asks for true below the top and false at it.
INSTANTIATE_TEST_SUITE_P(
    Gestures, ToolMenuGestureTest,
    ::testing::Values(
        GestureCase{"SwipeUpBelowTheTop", Gesture::SwipeUp, true, false, {"scrollScreen true"}},
        GestureCase{"SwipeUpAtTheTop", Gesture::SwipeUp, true, true, {}},
        GestureCase{"SwipeDownAtTheTop", Gesture::SwipeDown, true, true, {"scrollScreen false"}},
        GestureCase{"SwipeDownBelowTheTop", Gesture::SwipeDown, true, false, {}},
        GestureCase{"SwipeOutsideTheArmZoom", Gesture::SwipeUp, false, false, {}},
        GestureCase{"TapOnTheArrow", Gesture::TapOnArrow, true, false, {"scrollScreen true"}},
        GestureCase{
            "TapOnTheArrowAtTheTop", Gesture::TapOnArrow, true, true, {"scrollScreen false"}},
        GestureCase{"TapBesideTheArrow", Gesture::TapBesideArrow, true, false, {}},
        GestureCase{"TapWithoutArrow", Gesture::TapOnArrow, false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
