// SDL input as touches: the mouse is finger 0, SDL fingers get ids from 1.
#include <gtest/gtest.h>

#include "TouchRecorder.h"
#include "engine/platform/sdl/SdlInputMapper.h"
#include "engine/scene/Scene.h"

using namespace engine;
using platformtest::TouchRecorder;

namespace {

// Feeds hand-built SDL events to SdlInputMapper and checks the touches that come out. feed passes
// one event to the mapper and runs one main loop frame, the recorder in the running scene notes
// the phases it receives, and sequence turns those notes into one string to compare. The Director
// is shared by the whole process, so the fixture resets it before and after each test.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x and y are fractions of the window, as SDL reports fingers: 0.5, 0.25 in a 480x800 window is
// 240,200.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class InputMapperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::instance().reset();
        Scene* scene = Scene::create();
        recorder_ = TouchRecorder::create();
        scene->addChild(recorder_);
        Director::instance().runWithScene(scene);
    }
    void TearDown() override { Director::instance().reset(); }
    void feed(const SDL_Event& e) {
        mapper_.handle(e, Director::instance().getTouchDispatcher());
        Director::instance().mainLoop(1.0f / 60, false);
    }
    std::string sequence() const {
        std::string out;
        for (const auto& p : recorder_->phases) {
            out += p.what + std::to_string(p.id) + "@" + std::to_string(int(p.px.x)) + "," +
                   std::to_string(int(p.px.y)) + " ";
        }
        return out;
    }

    SdlInputMapper mapper_{480, 800};
    TouchRecorder* recorder_ = nullptr;
};

TEST_F(InputMapperTest, TheLeftMouseButtonIsFingerZero) {
    feed(mouseMotion(5, 5));  // no button: nothing
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    feed(mouseMotion(30, 40));
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 30, 40, 0, SDL_BUTTON_RIGHT));
    // The release ends the touch at its own position, 50,60, though no motion led there; the right
    // button pressed before it leaves no trace.
    feed(mouseButton(SDL_MOUSEBUTTONUP, 50, 60));
    feed(mouseMotion(70, 80));
    EXPECT_EQ(sequence(), "began0@10,20 moved0@30,40 ended0@50,60 ");
}

TEST_F(InputMapperTest, FingersGetTheLowestFreeIdFromOne) {
    feed(finger(SDL_FINGERDOWN, 900, 0.5f, 0.25f));
    feed(finger(SDL_FINGERDOWN, 901, 0.25f, 0.5f));
    feed(finger(SDL_FINGERMOTION, 900, 0.5f, 0.5f));
    feed(finger(SDL_FINGERUP, 900, 0.5f, 0.5f));
    // 900 had id 1 and gave it back on release, so 902 takes 1 although 901 still holds 2.
    feed(finger(SDL_FINGERDOWN, 902, 1.0f, 1.0f));
    EXPECT_EQ(sequence(),
              "began1@240,200 began2@120,400 moved1@240,400 ended1@240,400 began1@480,800 ");
}

// SDL can send a mouse event for a touch as well; passing both on would report one finger twice,
// as 0 and as 1.
TEST_F(InputMapperTest, MouseEventsMadeUpFromTouchesAreIgnored) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID));
    feed(mouseMotion(30, 40, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(sequence(), "");
}

TEST_F(InputMapperTest, LosingTheWindowCancelsEveryTouch) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    feed(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    mapper_.cancelAll(Director::instance().getTouchDispatcher());
    Director::instance().mainLoop(1.0f / 60, false);
    // Both touches are already cancelled, each at its last position, so this late release must add
    // nothing.
    feed(mouseButton(SDL_MOUSEBUTTONUP, 50, 60));
    EXPECT_EQ(sequence(), "began0@10,20 began1@240,400 cancelled0@10,20 cancelled1@240,400 ");
}

// A window on a high-density display reports points, the game draws
// pixels; a picture fitted with bars starts inside the window.
TEST_F(InputMapperTest, TouchesFollowTheFittedPictureOnAnyDisplay) {
    struct Case {
        const char* name;
        ViewMapping view;
        SDL_Event down;
        const char* seen;
    };
    // The position is scaled to pixels first and the picture's origin is taken off after: in the
    // third case 100,200 becomes 200,400, and less 0,240 that is 200,160. The finger goes from
    // 0.5,0.5 to 240,200 points, 480,400 pixels, then 440,400.
    const Case cases[] = {
        {"two pixels a point",
         {480, 800, 2, 2, Point(0, 0)},
         mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20),
         "began0@20,40 "},
        {"bars at the sides",
         {960, 768, 1, 1, Point(250, 0)},
         mouseButton(SDL_MOUSEBUTTONDOWN, 350, 200),
         "began0@100,200 "},
        {"bars above and below, dense",
         {480, 1040, 2, 2, Point(0, 240)},
         mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200),
         "began0@200,160 "},
        {"a finger, dense, bars at the sides",
         {480, 400, 2, 2, Point(40, 0)},
         finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
         "began1@440,400 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder_->phases.clear();
        mapper_.setView(c.view);
        feed(c.down);
        EXPECT_EQ(sequence(), c.seen);
        // Ends this case's touch so that the next press starts a new one; the cancelled phase it
        // records is cleared at the top of the loop.
        mapper_.cancelAll(Director::instance().getTouchDispatcher());
        Director::instance().mainLoop(1.0f / 60, false);
    }
}

}  // namespace
