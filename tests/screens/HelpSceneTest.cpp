// The help screen: thirteen pages that wrap around, and the close button
// that goes back to whichever screen opened it.
#include <functional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "app/Common.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemSprite.h"
#include "screens/CharacterSelectedLayer.h"
#include "screens/CharacterSelectedScene.h"
#include "screens/HelpScene.h"
#include "screens/HomeLayer.h"
#include "screens/HomeScene.h"

namespace {

class HelpSceneTest : public GameSceneFixture {
  protected:
    HelpScene* help() const { return static_cast<HelpScene*>(findByType("HelpScene")); }
    void tapButton(const engine::Node* button) { tapPoint(centreOf(button)); }

    // Page, picture shown and text, checked against the help text table.
    void expectPage(int page) {
        HelpScene* screen = help();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getPage(), page);
        const auto& texts = Common::getLocalArrayHelp();
        ASSERT_GE(texts.size(), 13u);
        EXPECT_EQ(screen->getTextLabel()->getString(), texts[page - 1]);
        EXPECT_EQ(isShown(screen->getFirstPagePicture()), page == 1);
        EXPECT_EQ(isShown(screen->getToolPicture()), page != 1);
        if (page != 1) {
            engine::Sprite* tool = screen->getToolPicture();
            EXPECT_EQ(tool->pictureName(), "dia_img_Treat" + std::to_string(page - 1) + "_1.png");
            EXPECT_EQ(tool->getTextureRect().size, (engine::Size{141, 156}));
        }
    }
};

// A tool page reads without words: the tool, larger than in the tray, and
// under it, between the tool and the text, where it goes.
TEST_F(HelpSceneTest, ToolPagesShowTheToolLargeAndWhereItGoes) {
    start(HelpScene::scene());
    stepFrames(1);
    EXPECT_FALSE(isShown(help()->getWherePicture()));
    for (int tool = 1; tool <= 12; ++tool) {
        SCOPED_TRACE("tool " + std::to_string(tool));
        tapButton(help()->getNextButton());
        const HelpScene* screen = help();
        const engine::Sprite* where = screen->getWherePicture();
        ASSERT_TRUE(isShown(where));
        EXPECT_EQ(where->pictureName(), "help_where_" + std::to_string(tool) + ".png");
        const engine::Rect toolBox = worldBox(screen->getToolPicture());
        const engine::Rect whereBox = worldBox(where);
        const engine::Rect textBox = worldBox(screen->getTextLabel());
        EXPECT_GT(toolBox.size.width, 141 * 1.3f * screen->getClipboard()->getScale());
        EXPECT_LE(whereBox.getMaxY(), toolBox.getMinY() + 1);
        EXPECT_GE(whereBox.getMinY(), textBox.getMaxY() - 1);
    }
}

TEST_F(HelpSceneTest, PagesWrapAroundBothWaysWithThePageSound) {
    start(HelpScene::scene());
    stepFrames(1);
    expectPage(1);

    tapButton(help()->getPrevButton());
    expectPage(13);  // tweezers
    tapButton(help()->getNextButton());
    expectPage(1);
    tapButton(help()->getNextButton());
    expectPage(2);  // medicine
    EXPECT_EQ(audioFiles("playEffect"), std::vector<std::string>(3, "7_page_free.ogg"));
}

struct Screen {
    float pxWidth, pxHeight;
    float arrowY;  // centre of the page arrows, design points
};

class HelpArrowTest : public HelpSceneTest, public ::testing::WithParamInterface<Screen> {};

// At h - 680 on phones; on a 3:4 tablet (h = 640) that would be below the
// screen, so they stay just above the bottom edge there.
TEST_P(HelpArrowTest, PageArrowsSitAtTheirPlaceAndStayOnScreen) {
    const Screen screen = GetParam();
    setFrameSize(screen.pxWidth, screen.pxHeight);
    start(HelpScene::scene());
    stepFrames(1);
    for (const engine::Node* arrow : {help()->getPrevButton(), help()->getNextButton()}) {
        EXPECT_FLOAT_EQ(worldPosition(arrow).y, screen.arrowY);
        EXPECT_GE(worldBox(arrow).getMinY(), 0);
    }
    tapButton(help()->getNextButton());
    EXPECT_EQ(help()->getPage(), 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpArrowTest,
                         ::testing::Values(Screen{480, 800, 120}, Screen{720, 1280, 174},
                                           Screen{1536, 2048, 46}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.pxWidth)) + "x" +
                                    std::to_string(static_cast<int>(info.param.pxHeight));
                         });

// Each screen that opens help: how to get there and how to tap its help
// button; closing help must run that same screen again, accepting touches.
struct Opener {
    const char* name;
    std::function<AbstractScene*()> make;
    double settle;  // seconds before the help button takes taps
    std::function<const engine::Node*(AbstractScene*)> helpButton;
    const char* category;
};

class HelpOpenerTest : public HelpSceneTest, public ::testing::WithParamInterface<Opener> {};

TEST_P(HelpOpenerTest, ClosingHelpReturnsToTheScreenBelowStillAlive) {
    const Opener& opener = GetParam();
    start(opener.make());
    AbstractScene* below = currentScene();
    stepSeconds(opener.settle);
    tapButton(opener.helpButton(below));
    ASSERT_NE(help(), nullptr);
    EXPECT_EQ(help()->getPage(), 1);
    tapButton(help()->getNextButton());

    // The screen below is paused while help is open.
    const size_t musicCalls = audioCount("playBackgroundMusic");
    stepSeconds(3);
    EXPECT_EQ(audioCount("playBackgroundMusic"), musicCalls);

    tapStorm(centreOf(help()->getCloseButton()), 5);
    EXPECT_EQ(currentScene(), below);
    EXPECT_EQ(runningScene(), below);
    EXPECT_EQ(AbstractScene::sceneList().size(), 1u);
    EXPECT_EQ(analytics(),
              (std::vector<std::string>{"view 使い方",
                                        std::string("event ") + opener.category + "/ヘルプ//-1",
                                        "event 使い方/閉じる//-1"}));

    // Help opens again from the same screen.
    tapButton(opener.helpButton(below));
    EXPECT_NE(help(), nullptr);
}

AbstractScene* makeHome() {
    return HomeScene::scene();
}

AbstractScene* makeSelection() {
    return CharacterSelectedScene::scene();
}

const engine::Node* homeHelp(AbstractScene* scene) {
    return static_cast<HomeLayer*>(scene->getMainLayer())->getHelpSprite();
}

const engine::Node* selectionHelp(AbstractScene* scene) {
    return static_cast<CharacterSelectedLayer*>(scene->getMainLayer())->getHelpButton();
}

INSTANTIATE_TEST_SUITE_P(Openers, HelpOpenerTest,
                         ::testing::Values(Opener{"Home", makeHome, 1.6, homeHelp, "ホーム"},
                                           Opener{"Selection", makeSelection, 0.1, selectionHelp,
                                                  "キャラクター選択"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
