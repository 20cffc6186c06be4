// The button column: its pop-in once the note is first put away, the zoom
// toggle, the X-ray button's states and pictures, and the room's switches.
#include <string>
#include <vector>

#include "ClinicTestSupport.h"
#include "RecordingDelegate.h"
#include "app/Common.h"
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/PopIn.h"
#include "data/DataManager.h"
#include "engine/platform/Language.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "overlays/NoteHeathPopupLayer.h"

namespace clinictest {
namespace {

using engine::Point;

// Comes to about 436.67 on a screen 480 wide.
constexpr float kColumnX = 480.0f * 8 / 9 + 10;
constexpr const char* kClick = "28_button_02_free.ogg";

class ButtonColumnTest : public ClinicTest {
  protected:
    ButtonControlLayer* column() const { return room_->getButtonControl(); }
    // Plain sprites of the column (the pulses), not its menu.
    std::vector<engine::Sprite*> pulses() const {
        // The menu is skipped because the cast to Sprite yields null for it. The order is that of
        // the children, which the pop-in test relies on: zoom first, then X-ray.
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : column()->getChildren()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
                found.push_back(sprite);
            }
        }
        return found;
    }
    void stepUntilFirstEnable() {
        // The cap of 20 s of virtual time turns a flag that never drops into a failed test instead
        // of an endless loop.
        for (int i = 0; i < framesOf(20) && room_->getIsFirstEnable(); ++i) {
            stepFrames(1);
        }
        ASSERT_FALSE(room_->getIsFirstEnable());
    }
};

TEST_F(ButtonColumnTest, PopsInOnceWhenTheNoteIsFirstPutAway) {
    enterRoom();
    waitForNote();
    EXPECT_FALSE(isShown(column()->getPMenu()));
    EXPECT_EQ(column()->getPMenu()->getTouchPriority(), ButtonControlLayer::kMenuPriority);

    while (note_->getBalloon() == nullptr) {
        stepFrames(1);
    }
    stepFrames(framesOf(0.5));
    // Tapping the balloon puts the note away, and this first time sets off the pop-in.
    tapNode(note_->getBalloon());
    stepUntilFirstEnable();
    // The pulses stand in for the buttons while they bounce.
    std::vector<engine::Sprite*> bouncing = pulses();
    ASSERT_EQ(bouncing.size(), 2u);
    EXPECT_EQ(bouncing[0]->pictureName(), "dia_glass_1.png");
    EXPECT_EQ(bouncing[0]->getPosition(), Point(kColumnX, 200));
    EXPECT_EQ(bouncing[1]->pictureName(), "dia_examitem2_2_en.png");
    EXPECT_EQ(bouncing[1]->getPosition(), column()->getXRayBtn()->getPosition());
    EXPECT_FALSE(column()->getZoomBtn()->isVisible());
    // After the delay and two steps the bounce stands at scale 1.2.
    stepFrames(framesOf(PopIn::kDelay + 2 * PopIn::kStep));
    EXPECT_FLOAT_EQ(bouncing[0]->getScale(), 1.2f);

    // Three more steps end the pop-in; after the extra frame the pulses are gone and the real
    // buttons have taken their place.
    stepFrames(framesOf(3 * PopIn::kStep) + 1);
    EXPECT_TRUE(pulses().empty());
    EXPECT_TRUE(isShown(column()->getZoomBtn()));
    EXPECT_TRUE(isShown(column()->getXRayBtn()));
    EXPECT_EQ(column()->getZoomBtn()->getPosition(), Point(kColumnX, 200));
    EXPECT_EQ(column()->getXRayBtn()->getPosition(), Point(kColumnX, 800 - 10 - 54));

    // Later put-aways of the note show the buttons as they are.
    tapTab();
    // The first tap brings the note down, the second puts it away again, and no pulse may appear
    // since the pop-in runs just once.
    tapTab();
    stepFrames(framesOf(1.0));
    EXPECT_TRUE(pulses().empty());
    EXPECT_TRUE(isShown(column()->getZoomBtn()));
}

struct SwitchCase {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*call)(ClinicRoomLayer*);
    bool touchAfter;
};

class ButtonColumnSwitchTest : public ButtonColumnTest,
                               public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ButtonColumnSwitchTest, RoomSwitchesTheColumnsTouch) {
    enterRoom();
    startExamination();
    GetParam().call(room_);
    EXPECT_EQ(column()->getPMenu()->isTouchEnabled(), GetParam().touchAfter) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ButtonColumnSwitchTest,
    ::testing::Values(
        SwitchCase{"note down", [](ClinicRoomLayer* r) { r->setIsShowNote(true); }, false},
        SwitchCase{"note away again",
                   [](ClinicRoomLayer* r) {
                       // Both switches in a row, so the case shows that touch comes back after it
                       // was taken away.
                       r->setIsShowNote(true);
                       r->setIsShowNote(false);
                   },
                   true},
        SwitchCase{"treatment running", [](ClinicRoomLayer* r) { r->disableZoomBtn(true); }, false},
        SwitchCase{"treatment over",
                   [](ClinicRoomLayer* r) {
                       // disableZoomBtn acts on the touch of the whole menu, X-ray button
                       // included, and false gives it back.
                       r->disableZoomBtn(true);
                       r->disableZoomBtn(false);
                   },
                   true}));

// The column on its own, with a stand-in for the room.
class ButtonColumnAloneTest : public ClinicTest {
  protected:
    // The base set-up comes first. The delegate is in place before the column is shown, and the
    // sounds so far are dropped so that the tests count clicks from zero.
    void SetUp() override {
        ClinicTest::SetUp();
        column_ = ButtonControlLayer::layer();
        column_->setDelegate(&room);
        showAlone(column_);
        clearAudio();
    }
    std::string xRayPicture() const { return column_->getXRayBtn()->pictureName(); }

    RecordingDelegate room;
    ButtonControlLayer* column_ = nullptr;
};

TEST_F(ButtonColumnAloneTest, ZoomButtonTogglesAndClicksOnlyWhenOpening) {
    // The same handler opens and closes: each call flips the flag and hands the new value to the
    // room. Just the opening click is heard, so two presses leave one sound.
    column_->showZoomLayer(nullptr);
    EXPECT_TRUE(column_->getZoomFlag());
    column_->showZoomLayer(nullptr);
    EXPECT_FALSE(column_->getZoomFlag());
    EXPECT_EQ(room.calls, (std::vector<std::string>{"showZoomLayer true", "showZoomLayer false"}));
    EXPECT_EQ(timesPlayed(kClick), 1);

    column_->changeZoomBtnImg("dia_glass_2.png");
    EXPECT_EQ(column_->getZoomBtn()->pictureName(), "dia_glass_2.png");
}

// Two flags of the store are followed. getIsClickXRay says where the patient is headed and flips
// with every press; getIsXRay and the picture change only on arrival and go back with the next
// press. A press on the way therefore turns the patient round without the picture ever changing.
TEST_F(ButtonColumnAloneTest, XRayButtonWalksThereAndBackWhateverTheWalksProgress) {
    DataManager* store = DataManager::shareDataManager();
    struct Step {
        const char* what;
        bool arrive;  // the patient reaches the corner instead of a press
        const char* call;
        bool clickXRay;
        bool xRay;
        std::string picture;
    };
    const std::string off = "dia_examitem2_2_en.png";
    const std::string on = "dia_examitem2_1_en.png";
    const std::vector<Step> steps = {
        {"press in the room", false, "showXRayLayer true", true, false, off},
        {"press while walking there", false, "showXRayLayer false", false, false, off},
        {"press again", false, "showXRayLayer true", true, false, off},
        {"arrival in the corner", true, "changeXRayLayer", true, true, on},
        {"press in the corner", false, "showXRayLayer false", false, false, off},
    };
    int clicks = 0;
    for (const Step& step : steps) {
        // Emptied for each step, so that the list holds this step's call alone, while the click
        // count runs on to 4 over the table.
        room.calls.clear();
        if (step.arrive) {
            column_->changeXRayImg();
        } else {
            column_->showXRayLayer(nullptr);
            ++clicks;
        }
        EXPECT_EQ(room.calls, std::vector<std::string>{step.call}) << step.what;
        EXPECT_EQ(store->getIsClickXRay(), step.clickXRay) << step.what;
        EXPECT_EQ(store->getIsXRay(), step.xRay) << step.what;
        EXPECT_EQ(xRayPicture(), step.picture) << step.what;
        EXPECT_EQ(timesPlayed(kClick), clicks) << step.what;
    }
}

struct LanguageCase {
    engine::Language::Value language;
    const char* off;
    const char* on;
};

class XRayPictureTest : public ClinicTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(XRayPictureTest, XRayButtonSpeaksThePlayersLanguage) {
    // The override has to come before layer, which picks the first picture, and the cached values
    // of Common are dropped so that none from another language is used.
    engine::Language::setOverride(GetParam().language);
    Common::resetCachesForTests();
    ButtonControlLayer* column = ButtonControlLayer::layer();
    EXPECT_EQ(column->getXRayBtn()->pictureName(), GetParam().off);
    column->changeXRayImg();
    EXPECT_EQ(column->getXRayBtn()->pictureName(), GetParam().on);
}

// Other gets the _en pictures.
INSTANTIATE_TEST_SUITE_P(
    Languages, XRayPictureTest,
    ::testing::Values(LanguageCase{engine::Language::Japanese, "dia_examitem2_2_jp.png",
                                   "dia_examitem2_1_jp.png"},
                      LanguageCase{engine::Language::Other, "dia_examitem2_2_en.png",
                                   "dia_examitem2_1_en.png"}));

}  // namespace
}  // namespace clinictest
