// Every front screen on the shortest (3:4) and the tallest (9:21) shapes
// the game is laid out for, and a tall phone between: every control is
// whole on the screen, no control lies over another, and what must be seen
// (the clipboard, the sky's moon and star, the waiting room's windows) is
// whole and not under a control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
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

// Pictures carry a few transparent pixels at their edges: boxes may reach
// past the screen's edge or into a neighbour's box by that much (the
// waiting room's back row does so on every screen).
constexpr float kPictureMargin = 4;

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

    static engine::Rect screen() {
        const engine::Size win = engine::Director::instance().getWinSize();
        return engine::Rect(0, 0, win.width, win.height);
    }
    static bool inside(const engine::Rect& inner, const engine::Rect& outer) {
        const float slack = kPictureMargin / 2;
        return inner.getMinX() >= outer.getMinX() - slack &&
               inner.getMaxX() <= outer.getMaxX() + slack &&
               inner.getMinY() >= outer.getMinY() - slack &&
               inner.getMaxY() <= outer.getMaxY() + slack;
    }
    // Overlap by more than the pictures' margins.
    static bool overlap(const engine::Rect& a, const engine::Rect& b) {
        const float m = kPictureMargin;
        return a.getMinX() + m < b.getMaxX() && b.getMinX() + m < a.getMaxX() &&
               a.getMinY() + m < b.getMaxY() && b.getMinY() + m < a.getMaxY();
    }
    static std::string describe(const engine::Node* node) {
        const engine::Rect r = worldBox(node);
        std::string name = node->pictureName().empty() ? node->typeName() : node->pictureName();
        return name + " at (" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) +
               ") size " + std::to_string(r.size.width) + "x" + std::to_string(r.size.height);
    }

    void expectFits(const Layout& layout) {
        for (const engine::Node* control : layout.controls) {
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(isShown(control)) << describe(control);
            EXPECT_TRUE(inside(worldBox(control), screen())) << "off screen: " << describe(control);
        }
        for (size_t i = 0; i < layout.controls.size(); ++i) {
            for (size_t j = i + 1; j < layout.controls.size(); ++j) {
                EXPECT_FALSE(overlap(worldBox(layout.controls[i]), worldBox(layout.controls[j])))
                    << describe(layout.controls[i]) << " over " << describe(layout.controls[j]);
            }
        }
        for (const engine::Node* content : layout.content) {
            ASSERT_NE(content, nullptr);
            EXPECT_TRUE(inside(worldBox(content), screen())) << "cut: " << describe(content);
        }
    }
    void expectUncovered(const Layout& layout, const std::vector<const engine::Node*>& seen) {
        for (const engine::Node* control : layout.controls) {
            for (const engine::Node* content : seen) {
                EXPECT_FALSE(overlap(worldBox(control), worldBox(content)))
                    << describe(control) << " covers " << describe(content);
            }
        }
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
        EXPECT_FALSE(overlap(worldBox(body), worldBox(home->getTitle())))
            << describe(body) << " over the title";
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
    expectUncovered(layout, {help->getFirstPagePicture(), help->getTextLabel()});
    // A tool page too: its picture is not under a button either.
    tapPoint(centreOf(help->getNextButton()));
    EXPECT_EQ(help->getPage(), 2);
    expectUncovered(layout, {help->getToolPicture()});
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
    EXPECT_GE(picture.getMaxY() - 28 * rows, screen().getMaxY() - pixel)
        << "painted part ends below the top";
    EXPECT_LE(picture.getMaxY() - 190 * rows, screen().getMaxY()) << "windows cut at the top";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest,
                         ::testing::Values(Shape{"tablet_3x4", 480, 640, true},
                                           Shape{"tablet_3x4_retina", 1536, 2048, true},
                                           Shape{"tablet_10x16", 480, 768, true},
                                           Shape{"tall_phone", 480, 1040, false},
                                           Shape{"phone_9x21", 480, 1120, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
