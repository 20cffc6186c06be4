/*
 * Drives menus with simulated touches and checks which items light up, which callbacks run and
 * which touches pass on to other handlers. The fixture writes button pictures to a temporary
 * directory and runs an empty scene; each test puts menus into it and touches the window centre,
 * where the item lies. Callbacks append names to a shared list, so the tests can check both the
 * number and the order of activations. Several tests change the menu, its item or the running
 * scene while a finger is still down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

using namespace engine;

namespace {

class MenuTest : public HeadlessFixture {
  protected:
    // The base fixture is set up first. The pictures and the resource root must be in place before
    // a test creates an item, since items are created from bare file names.
    void SetUp() override {
        HeadlessFixture::SetUp();
        dir_.writePng("btn.png", 100, 50);
        dir_.writePng("btn_on.png", 100, 50);
        dir_.writePng("btn_off.png", 100, 50);
        FileUtils::instance().setResourceRoot(dir_.path());
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
    }
    void TearDown() override {
        // Drops the resource root that SetUp pointed at this test's temporary directory, so later
        // tests don't look for files there.
        FileUtils::instance().reset();
        HeadlessFixture::TearDown();
    }
    MenuItemImage* item(const std::string& name) {
        // The name is captured by value because the callback runs long after this call has
        // returned; the fixture is captured for its list.
        return MenuItemImage::create("btn.png", "btn_on.png", "btn_off.png",
                                     [this, name](MenuItem*) { activated_.push_back(name); });
    }
    // A menu with one item at the window centre: the item covers pixels
    // x 190..290, y 375..425.
    Menu* centredMenu(MenuItem* it) {
        Menu* menu = Menu::create({it});
        scene_->addChild(menu);
        return menu;
    }

    TempDir dir_;
    Scene* scene_ = nullptr;
    std::vector<std::string> activated_;
};

TEST_F(MenuTest, PressShowsSelectedImageAndReleaseOnItActivates) {
    MenuItemImage* it = item("play");
    centredMenu(it);
    EXPECT_EQ(it->pictureName(), "btn.png");
    touchDown(0, 240, 400);
    EXPECT_TRUE(it->isSelected());
    EXPECT_EQ(it->pictureName(), "btn_on.png");
    EXPECT_TRUE(activated_.empty());  // nothing until the finger lifts
    touchMove(0, 250, 410);
    touchUp(0, 250, 410);
    EXPECT_EQ(activated_, std::vector<std::string>{"play"});
    EXPECT_EQ(it->pictureName(), "btn.png");
}

TEST_F(MenuTest, SlidingOffBeforeReleaseDoesNotActivate) {
    MenuItemImage* it = item("play");
    centredMenu(it);
    touchDown(0, 240, 400);
    // The item ends at y 425, so 600 is well outside it and the selection must go while the finger
    // is still down.
    touchMove(0, 240, 600);
    EXPECT_FALSE(it->isSelected());
    touchUp(0, 240, 600);
    EXPECT_TRUE(activated_.empty());
    // Sliding back on before release does.
    touchDown(0, 240, 400);
    // Leaving the item does not end the touch: the menu goes on following the finger, and only its
    // position at release decides.
    touchMove(0, 240, 600);
    touchMove(0, 240, 401);
    touchUp(0, 240, 401);
    EXPECT_EQ(activated_.size(), 1u);
}

TEST_F(MenuTest, CancelledTouchNeverActivates) {
    MenuItemImage* it = item("play");
    centredMenu(it);
    touchDown(0, 240, 400);
    touchCancel(0);
    EXPECT_FALSE(it->isSelected());
    EXPECT_TRUE(activated_.empty());
    // A cancel must also leave the menu free to take a new touch, which this tap proves.
    tap(240, 400);
    EXPECT_EQ(activated_.size(), 1u);
}

TEST_F(MenuTest, TouchesThatMenusDoNotTakeGoOnToOthers) {
    // Each setup changes one thing on an otherwise working menu; taken tells whether the menu
    // should still claim the touch.
    struct Case {
        const char* name;
        std::function<void(Menu*, MenuItemImage*)> setup;
        bool taken;
    } cases[] = {
        {"plain", [](Menu*, MenuItemImage*) {}, true},
        {"disabled item", [](Menu*, MenuItemImage* it) { it->setEnabled(false); }, false},
        {"invisible item", [](Menu*, MenuItemImage* it) { it->setVisible(false); }, false},
        {"invisible menu", [](Menu* m, MenuItemImage*) { m->setVisible(false); }, false},
        {"invisible ancestor", [](Menu* m, MenuItemImage*) { m->getParent()->setVisible(false); },
         false},
        {"touch off", [](Menu* m, MenuItemImage*) { m->setTouchEnabled(false); }, false},
        {"menu disabled", [](Menu* m, MenuItemImage*) { m->setEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        activated_.clear();
        // Every case gets its own parent node, so that hiding the ancestor hides this holder and
        // leaves the scene visible for the cases that follow.
        Node* holder = Node::create();
        scene_->addChild(holder);
        MenuItemImage* it = item("x");
        Menu* menu = Menu::create({it});
        holder->addChild(menu);
        c.setup(menu, it);
        // Stands in for whatever lies under the menu. At priority 5 it comes after a menu with the
        // default priority, so it sees the touch only when the menu has refused it.
        struct Behind : TouchHandler {
            int began = 0;
            bool onTouchBegan(Touch*) override {
                ++began;
                return true;
            }
        } behind;
        Director::instance().getTouchDispatcher().addTargetedHandler(&behind, 5, true);
        tap(240, 400);
        EXPECT_EQ(activated_.size(), c.taken ? 1u : 0u);
        EXPECT_EQ(behind.began, c.taken ? 0 : 1);
        // The handler is local to this round and must be unregistered before it is destroyed.
        Director::instance().getTouchDispatcher().removeHandler(&behind);
        holder->removeFromParent();
    }
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledImage) {
    MenuItemImage* it = item("x");
    it->setEnabled(false);
    EXPECT_EQ(it->pictureName(), "btn_off.png");
    it->setEnabled(true);
    EXPECT_EQ(it->pictureName(), "btn.png");
    MenuItemImage* noSelected = MenuItemImage::create("btn.png", "", [](MenuItem*) {});
    noSelected->selected();
    EXPECT_EQ(noSelected->pictureName(), "btn.png");
}

TEST_F(MenuTest, PriorityDecidesBetweenOverlappingMenus) {
    MenuItemImage* low = item("pause");
    MenuItemImage* high = item("tool");
    Menu* pause = centredMenu(low);
    Menu* tools = centredMenu(high);
    EXPECT_EQ(pause->getTouchPriority(), Menu::kDefaultPriority);
    // The lower number is asked first. At -210 the pause menu beats the tool menu at 5; moved to
    // 10 it loses to it, though both menus cover the same pixels. The change takes effect on menus
    // already in the scene.
    tools->setTouchPriority(5);
    pause->setTouchPriority(-210);
    tap(240, 400);
    EXPECT_EQ(activated_, std::vector<std::string>{"pause"});
    pause->setTouchPriority(10);
    tap(240, 400);
    EXPECT_EQ(activated_, (std::vector<std::string>{"pause", "tool"}));
}

TEST_F(MenuTest, HorizontalAlignmentCentresItemsWithPadding) {
    MenuItemImage* a = item("a");
    MenuItemImage* b = item("b");
    MenuItemImage* c = item("c");
    Menu* menu = Menu::create({a, b, c});
    // Items are 100 wide, so with a padding of 20 their centres lie 120 apart, spread evenly
    // around the menu's origin. Vertically the step is 50 plus 10, with the first item on top at
    // 60.
    menu->alignItemsHorizontallyWithPadding(20);
    EXPECT_EQ(a->getPosition(), Point(-120, 0));
    EXPECT_EQ(b->getPosition(), Point(0, 0));
    EXPECT_EQ(c->getPosition(), Point(120, 0));
    menu->alignItemsVerticallyWithPadding(10);
    EXPECT_EQ(a->getPosition(), Point(0, 60));
    EXPECT_EQ(c->getPosition(), Point(0, -60));
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    Menu* menu = nullptr;
    // The menu doesn't exist yet when the callback is made, so it is captured by reference and
    // filled in below. The callback removes the very menu that is calling it, which therefore has
    // to survive until the call returns.
    MenuItemImage* it = MenuItemImage::create("btn.png", "btn_on.png", [&](MenuItem*) {
        menu->removeFromParent();
        activated_.push_back("gone");
    });
    menu = centredMenu(it);
    tap(240, 400);
    EXPECT_EQ(activated_.size(), 1u);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    tap(240, 400);
    EXPECT_EQ(activated_.size(), 1u);
}

// The host side of the application, for going to the background.
struct QuietApp : Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST_F(MenuTest, MenuThatLosesItsHandlerMidTouchLetsGoAndAnswersTheNextTap) {
    Director& director = Director::instance();
    QuietApp app;
    // Held here because the cases push and pop these scenes repeatedly, and they must outlive each
    // pop.
    RefPtr<Scene> other(Scene::create());
    RefPtr<Scene> top(Scene::create());
    // Each case: where the menu lives, how its handler goes away while a
    // finger holds its item, and how it comes back after the finger lifts.
    struct Case {
        const char* name;
        bool onTop;  // the menu lives in a scene pushed over scene_
        std::function<void(Menu*)> goAway, comeBack;
    } cases[] = {
        {"touch switched off", false, [](Menu* m) { m->setTouchEnabled(false); },
         [](Menu* m) { m->setTouchEnabled(true); }},
        {"menu disabled", false, [](Menu* m) { m->setEnabled(false); },
         [](Menu* m) { m->setEnabled(true); }},
        {"removed from the tree", false, [](Menu* m) { m->removeFromParentAndCleanup(false); },
         [&](Menu* m) { scene_->addChild(m); }},
        {"scene pushed over it", false, [&](Menu*) { director.pushScene(other.get()); },
         [&](Menu*) { director.popScene(); }},
        {"its scene popped", true, [&](Menu*) { director.popScene(); },
         [&](Menu*) { director.pushScene(top.get()); }},
        {"transition starts", false,
         [&](Menu*) {
             director.pushScene(Transition::create(TransitionKind::FadeWhite, 0.5f, other.get()));
         },
         [&](Menu*) {
             // Runs past the 0.5 second fade, so that the pop acts on a finished transition.
             stepSeconds(0.6);
             director.popScene();
         }},
        {"window minimised", false, [&](Menu*) { app.enterBackground(); },
         [&](Menu*) { app.enterForeground(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        activated_.clear();
        MenuItemImage* it = item("play");
        // The extra reference keeps the menu alive while a case has it out of the tree.
        RefPtr<Menu> menu(Menu::create({it}));
        if (c.onTop) {
            top->addChild(menu.get());
            director.pushScene(top.get());
            stepFrames(1);
        } else {
            scene_->addChild(menu.get());
        }
        touchDown(0, 240, 400);
        ASSERT_TRUE(it->isSelected());
        c.goAway(menu.get());
        // One frame is all the menu gets to notice that its handler is gone and to unselect the
        // item.
        stepFrames(1);
        EXPECT_FALSE(it->isSelected()) << "the cancel came at once";
        // The finger lifts while the menu can't hear it. If the menu still counted itself as
        // holding that touch, it would ignore the tap made after it comes back.
        touchUp(0, 240, 400);
        c.comeBack(menu.get());
        stepFrames(1);
        EXPECT_TRUE(activated_.empty());
        tap(240, 400);
        EXPECT_EQ(activated_, std::vector<std::string>{"play"});
        menu->removeFromParent();
        if (c.onTop) {
            // Every case that uses the top scene ends with it pushed again, so it is popped here
            // to give the next case the original scene.
            director.popScene();
            stepFrames(1);
        }
        ASSERT_EQ(director.getRunningScene(), scene_);
    }
}

TEST_F(MenuTest, ItemTakenOutOfTheMenuMidTouchIsNotActivated) {
    MenuItemImage* it = item("play");
    Menu* menu = centredMenu(it);
    touchDown(0, 240, 400);
    // The item may be gone after this, so the rest of the test asks only the menu about it.
    it->removeFromParent();
    touchUp(0, 240, 400);
    EXPECT_TRUE(activated_.empty());
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
}

TEST_F(MenuTest, MissingNormalPictureGivesNoItem) {
    // Must exist before the failing create, so that the one log line naming the picture is caught.
    LogCapture log;
    EXPECT_EQ(MenuItemImage::create("none.png", "btn_on.png", [](MenuItem*) {}), nullptr);
    EXPECT_EQ(log.count("none.png"), 1u);
}

}  // namespace
