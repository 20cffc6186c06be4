// The window changes shape while a front screen is up: the screen is laid
// out again for the new shape, exactly as if it had been built for it, and
// every control is whole on the new screen and clear of the others.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "LayoutCheck.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "screens/CharacterSelectedScene.h"
#include "screens/HelpScene.h"
#include "screens/HomeLayer.h"
#include "screens/HomeScene.h"

namespace {

struct Frame {
    float pxWidth, pxHeight;
};

struct Case {
    const char* name;
    std::function<AbstractScene*()> make;
    int settleFrames;  // the screen's opening has run by then
    Frame from, to;
};

// Where a node is on screen and whether it shows.
struct Placement {
    std::string what;
    engine::Rect box;
    bool shown;
};

constexpr int kHomeOpening = 120;
constexpr Frame kDesign{480, 800};
constexpr Frame kTablet{480, 640};
constexpr Frame kTabletRetina{1536, 2048};
constexpr Frame kTallPhone{480, 1120};

class RelayoutTest : public GameSceneFixture, public ::testing::WithParamInterface<Case> {
  protected:
    std::vector<Placement> placements() const {
        std::vector<Placement> out;
        for (const engine::Node* node : findNodes([](const engine::Node&) { return true; })) {
            const std::string name =
                node->pictureName().empty() ? node->typeName() : node->pictureName();
            out.push_back({name, worldBox(node), isShown(node)});
        }
        return out;
    }

    // The screen built at `built`, then (when `resized`) laid out for the
    // case's shape; the same frames stepped either way.
    std::vector<Placement> run(Frame built) {
        const Case& c = GetParam();
        setFrameSize(built.pxWidth, built.pxHeight);
        start(c.make());
        stepFrames(c.settleFrames);
        setFrameSize(c.to.pxWidth, c.to.pxHeight);
        stepFrames(2);
        return placements();
    }

    // Every menu item the screen shows: the screen's controls.
    std::vector<const engine::Node*> controls() const {
        std::vector<const engine::Node*> out;
        for (const engine::Node* node : findNodes([](const engine::Node& n) {
                 return dynamic_cast<const engine::MenuItem*>(&n) != nullptr && isShown(&n);
             })) {
            out.push_back(node);
        }
        return out;
    }
};

TEST_P(RelayoutTest, ScreenLaidOutAgainMatchesOneBuiltForTheNewShape) {
    const Case& c = GetParam();
    const std::vector<Placement> relaid = run(c.from);
    const engine::Size win = engine::Director::instance().getWinSize();
    EXPECT_EQ(runningScene()->getContentSize(), win);
    const std::vector<const engine::Node*> shownControls = controls();
    EXPECT_FALSE(shownControls.empty());
    layoutcheck::expectControlsFit(shownControls);

    TearDown();
    SetUp();
    const std::vector<Placement> fresh = run(c.to);
    ASSERT_EQ(relaid.size(), fresh.size());
    const float pixel = 0.5f;
    for (size_t i = 0; i < fresh.size(); ++i) {
        SCOPED_TRACE(fresh[i].what);
        EXPECT_EQ(relaid[i].what, fresh[i].what);
        EXPECT_EQ(relaid[i].shown, fresh[i].shown);
        EXPECT_NEAR(relaid[i].box.getMinX(), fresh[i].box.getMinX(), pixel);
        EXPECT_NEAR(relaid[i].box.getMinY(), fresh[i].box.getMinY(), pixel);
        EXPECT_NEAR(relaid[i].box.getMaxX(), fresh[i].box.getMaxX(), pixel);
        EXPECT_NEAR(relaid[i].box.getMaxY(), fresh[i].box.getMaxY(), pixel);
    }
}

AbstractScene* home() {
    return HomeScene::scene();
}
AbstractScene* help() {
    return HelpScene::scene();
}
AbstractScene* waitingRoom() {
    return CharacterSelectedScene::scene();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RelayoutTest,
    ::testing::Values(Case{"home_design_to_tablet", home, kHomeOpening, kDesign, kTablet},
                      Case{"home_tablet_to_tall", home, kHomeOpening, kTablet, kTallPhone},
                      Case{"home_tall_to_retina", home, kHomeOpening, kTallPhone, kTabletRetina},
                      Case{"help_design_to_tablet", help, 1, kDesign, kTablet},
                      Case{"help_tablet_to_tall", help, 1, kTablet, kTallPhone},
                      Case{"help_tall_to_design", help, 1, kTallPhone, kDesign},
                      Case{"waiting_design_to_tablet", waitingRoom, 1, kDesign, kTablet},
                      Case{"waiting_tablet_to_tall", waitingRoom, 1, kTablet, kTallPhone},
                      Case{"waiting_tall_to_retina", waitingRoom, 1, kTallPhone, kTabletRetina}),
    [](const auto& info) { return std::string(info.param.name); });

// Help is up when the window changes; the screen below it was laid out
// again too and is whole when help closes.
TEST_F(GameSceneFixture, ScreenBelowHelpIsLaidOutForTheNewShapeWhenHelpCloses) {
    start(HomeScene::scene());
    stepFrames(kHomeOpening);
    HomeLayer* home = currentLayer<HomeLayer>();
    ASSERT_NE(home, nullptr);
    AbstractScene::pushSceneWithTransition(HelpScene::scene(), TransitionNone);
    stepFrames(2);
    ASSERT_EQ(currentSceneName(), "AbstractScene");
    setFrameSize(kTablet.pxWidth, kTablet.pxHeight);
    stepFrames(1);
    AbstractScene::popSceneWithTransition(TransitionNone);
    stepFrames(2);
    ASSERT_EQ(currentLayer<HomeLayer>(), home);
    layoutcheck::expectControlsFit(
        {home->getPlayButton(), home->getHelpMenu()->getChildren().front()});
    const std::vector<engine::Node*>& sky = home->getMoonStarNode()->getChildren();
    ASSERT_EQ(sky.size(), 3u);
    layoutcheck::expectWhole({sky[0], sky[1], home->getTitle()});
}

}  // namespace
