// Every front screen on the shortest (3:4) and the tallest (9:21) shapes
// the game is laid out for, and a tall phone between: every control is
// whole on the screen, no control lies over another, and what must be seen
// (the clipboard, the sky's moon and star, the waiting room's windows) is
// whole and not under a control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "LayoutCheck.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "screens/CharacterSelectedLayer.h"
#include "screens/CharacterSelectedScene.h"
#include "screens/HelpScene.h"
#include "screens/HomeLayer.h"
#include "screens/HomeScene.h"

namespace {

struct Shape {
    const char* name;
    float pxWidth, pxHeight;
    bool shorterThanTheDesign;  // laid out differently from 480 x 800
};

// What a screen shows that matters: its controls and the content that must
// be seen whole.
struct Layout {
    std::vector<const engine::Node*> controls;
    std::vector<const engine::Node*> content;
};

class ScreenShapeTest : public GameSceneFixture, public ::testing::WithParamInterface<Shape> {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        setFrameSize(GetParam().pxWidth, GetParam().pxHeight);
    }

    static void expectFits(const Layout& layout) {
        layoutcheck::expectControlsFit(layout.controls);
        layoutcheck::expectWhole(layout.content);
    }
};

TEST_P(ScreenShapeTest, HomeShowsTheWholeSkyAboveTheTitleAndBothButtons) {
    start(HomeScene::scene());
    stepSeconds(2);  // the opening has run: the help button replaced its sprite
    HomeLayer* home = currentLayer<HomeLayer>();
    ASSERT_NE(home, nullptr);
    const std::vector<engine::Node*>& sky = home->getMoonStarNode()->getChildren();
    ASSERT_EQ(sky.size(), 3u);
    const engine::Node* moon = sky[0];
    const engine::Node* star = sky[1];  // the other star swings in during the story
    Layout layout{{home->getPlayButton(), home->getHelpSprite()}, {home->getTitle(), moon, star}};
    // The help sprite is hidden after the opening; its button takes its place.
    layout.controls[1] = home->getHelpMenu()->getChildren().front();
    expectFits(layout);
    if (!GetParam().shorterThanTheDesign) {
        return;  // the moon's box meets the title's as on 480 x 800
    }
    for (const engine::Node* body : {moon, star}) {
        EXPECT_FALSE(layoutcheck::overlap(worldBox(body), worldBox(home->getTitle())))
            << layoutcheck::describe(body) << " over the title";
    }
}

TEST_P(ScreenShapeTest, HelpShowsTheWholeClipboardWithItsButtonsOffThePage) {
    start(HelpScene::scene());
    stepFrames(1);
    HelpScene* help = static_cast<HelpScene*>(findByType("HelpScene"));
    ASSERT_NE(help, nullptr);
    Layout layout{{help->getCloseButton(), help->getPrevButton(), help->getNextButton()},
                  {help->getClipboard(), help->getFirstPagePicture(), help->getTextLabel()}};
    expectFits(layout);
    layoutcheck::expectUncovered(layout.controls,
                                 {help->getFirstPagePicture(), help->getTextLabel()});
    // A tool page too: its picture is not under a button either.
    tapPoint(centreOf(help->getNextButton()));
    EXPECT_EQ(help->getPage(), 2);
    layoutcheck::expectUncovered(layout.controls, {help->getToolPicture()});
}

TEST_P(ScreenShapeTest, WaitingRoomShowsItsWindowsAndSevenSeparatePatients) {
    start(CharacterSelectedScene::scene());
    stepFrames(1);
    auto* room = currentLayer<CharacterSelectedLayer>();
    ASSERT_NE(room, nullptr);
    Layout layout;
    for (int position = 1; position <= 7; ++position) {
        layout.controls.push_back(room->getPortraitButton(position));
    }
    layout.controls.push_back(room->getHelpButton());
    expectFits(layout);
    // The room picture covers the screen, and its windows (rows 190 to 360
    // of the picture, from its top) are on it.
    const engine::Node* background = findByPicture("cho_bakimg_1.png");
    ASSERT_NE(background, nullptr);
    const engine::Rect picture = worldBox(background);
    const float rows = picture.size.height / background->getContentSize().height;
    const float pixel = 0.5f;
    EXPECT_LE(picture.getMinY(), pixel);
    EXPECT_GE(picture.getMaxY() - 28 * rows, layoutcheck::screen().getMaxY() - pixel)
        << "painted part ends below the top";
    EXPECT_LE(picture.getMaxY() - 190 * rows, layoutcheck::screen().getMaxY())
        << "windows cut at the top";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest,
                         ::testing::Values(Shape{"tablet_3x4", 480, 640, true},
                                           Shape{"tablet_3x4_retina", 1536, 2048, true},
                                           Shape{"tablet_10x16", 480, 768, true},
                                           Shape{"tall_phone", 480, 1040, false},
                                           Shape{"phone_9x21", 480, 1120, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
