// The waiting room: layout, cleared patients, the walk into the
// examination room with its music fade, and the way home when everybody
// has been cured.
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/ui/MenuItemSprite.h"
#include "screens/CharacterSelectedLayer.h"
#include "screens/CharacterSelectedScene.h"

namespace {

class CharacterSelectedSceneTest : public GameSceneFixture {
  protected:
    // Marks the patients at these positions as cured, then opens the room.
    void open(const std::vector<int>& cleared = {}) {
        DataManager* store = DataManager::shareDataManager();
        for (int position : cleared) {
            store->saveCharacterFlag(characterAtScreenPosition(position));
        }
        start(CharacterSelectedScene::scene());
        layer_ = currentLayer<CharacterSelectedLayer>();
        keep_ = engine::RefPtr<CharacterSelectedLayer>(layer_);
        ASSERT_NE(layer_, nullptr);
        stepFrames(1);
    }
    void tapPosition(int position) { tapPoint(centreOf(layer_->getPortraitButton(position))); }

    // Steps until the clinic room is the current scene, noting each new
    // background-music volume on the way; the time it opened, or < 0.
    double stepToRoomNotingVolumes() {
        auto& audio = engine::AudioEngine::instance();
        float last = audio.getBackgroundMusicVolume();
        return stepUntil(
            [&] {
                if (audio.getBackgroundMusicVolume() != last) {
                    last = audio.getBackgroundMusicVolume();
                    volumes_.push_back(last);
                }
                return currentSceneName() == "ClinicRoomScene";
            },
            3);
    }

    std::vector<float> volumes_;
    CharacterSelectedLayer* layer_ = nullptr;
    // The screen goes once the next one shows; its layer is still looked at.
    engine::RefPtr<CharacterSelectedLayer> keep_;
};

TEST_F(CharacterSelectedSceneTest, SeatsTheSevenPatientsOnTwoBenchesAndLeavesXRayMode) {
    DataManager::shareDataManager()->setIsXRay(true);
    DataManager::shareDataManager()->setIsClickXRay(true);
    open();
    EXPECT_FALSE(DataManager::shareDataManager()->getIsXRay());
    EXPECT_FALSE(DataManager::shareDataManager()->getIsClickXRay());
    // Left to right: back row 4, 6, 7, 5 at h / 1.9, front row 1, 2, 3 at h / 3.5.
    const struct {
        int position;
        engine::Point centre;
    } seats[] = {
        {4, {60, 421.05f}}, {6, {180, 421.05f}}, {7, {300, 421.05f}}, {5, {420, 421.05f}},
        {1, {80, 228.57f}}, {2, {240, 228.57f}}, {3, {400, 228.57f}},
    };
    for (const auto& seat : seats) {
        SCOPED_TRACE(seat.position);
        const engine::Point at = worldPosition(layer_->getPortraitButton(seat.position));
        EXPECT_NEAR(at.x, seat.centre.x, 0.01);
        EXPECT_NEAR(at.y, seat.centre.y, 0.01);
        EXPECT_EQ(layer_->getPortrait(seat.position)->pictureName(),
                  "cho_chara" + std::to_string(seat.position) + "_1.png");
        EXPECT_EQ(layer_->getPortraitButton(seat.position)->getTag(), seat.position);
    }
    EXPECT_TRUE(analytics().empty());
}

TEST_F(CharacterSelectedSceneTest, CuredPatientsHaveLeftAndTheOthersCanBeTapped) {
    open({1, 5});
    for (int position = 1; position <= 7; ++position) {
        SCOPED_TRACE(position);
        const bool cured = position == 1 || position == 5;
        EXPECT_EQ(isShown(layer_->getPortrait(position)), !cured);
        EXPECT_EQ(isShown(layer_->getPortraitButton(position)), !cured);
    }
    tapPosition(1);
    EXPECT_EQ(layer_->getChosenItem(), nullptr);
    tapPosition(4);
    EXPECT_EQ(layer_->getChosenItem(), layer_->getPortraitButton(4));
}

struct Seat {
    int position;
    Character patient;
};

class PatientChoiceTest : public CharacterSelectedSceneTest,
                          public ::testing::WithParamInterface<Seat> {};

// The greeting, five 0.2 s steps of music fade, then the clinic room with
// the patient of that seat, through white.
TEST_P(PatientChoiceTest, TappingASeatOpensTheRoomWithItsPatient) {
    const Seat seat = GetParam();
    open();
    tapPosition(seat.position);
    const double tapped = now();
    EXPECT_EQ(audioFiles("playEffect"),
              std::vector<std::string>{"chara" + std::to_string(seat.position) + "_1.ogg"});

    const double opened = stepToRoomNotingVolumes();
    EXPECT_NEAR(opened - tapped, 1.2, kFrame * 2);
    ASSERT_EQ(volumes_.size(), 6u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(volumes_[i], 0.8 - 0.2 * i, 1e-6);
    }
    EXPECT_NEAR(volumes_[4], 0, 1e-6);
    EXPECT_FLOAT_EQ(volumes_[5], 1);
    EXPECT_EQ(audioCount("stopBackgroundMusic"), 1u);
    EXPECT_EQ(DataManager::shareDataManager()->getCharSelected(), seat.patient);
    EXPECT_NE(DataManager::shareDataManager()->getConditionDataManager(), nullptr);
    engine::Transition* fade = runningTransition();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->kind(), engine::TransitionKind::FadeWhite);
}

INSTANTIATE_TEST_SUITE_P(Seats, PatientChoiceTest,
                         ::testing::Values(Seat{1, Chara1}, Seat{2, Chara2}, Seat{3, Chara3},
                                           Seat{4, Chara4}, Seat{5, Chara7}, Seat{6, Chara5},
                                           Seat{7, Chara6}),
                         [](const auto& info) {
                             return "Position" + std::to_string(info.param.position);
                         });

TEST_F(CharacterSelectedSceneTest, ASecondTapRestartsTheFadeWithTheNewPatient) {
    open();
    tapPosition(2);
    stepSeconds(0.5);
    EXPECT_LT(engine::AudioEngine::instance().getBackgroundMusicVolume(), 0.7f);
    tapPosition(3);
    const double second = now();
    const double opened = stepToRoomNotingVolumes();
    EXPECT_GE(opened - second, 1.0);
    // From full volume again: five steps down, then back to full.
    ASSERT_EQ(volumes_.size(), 6u);
    EXPECT_NEAR(volumes_[0], 0.8, 1e-6);
    EXPECT_NEAR(volumes_[4], 0, 1e-6);
    EXPECT_EQ(audioFiles("playEffect"), (std::vector<std::string>{"chara2_1.ogg", "chara3_1.ogg"}));
    EXPECT_EQ(DataManager::shareDataManager()->getCharSelected(), Chara3);
}

TEST_F(CharacterSelectedSceneTest, WithEveryoneCuredTheEmptyRoomFadesToBlackAndGoesHome) {
    open({1, 2, 3, 4, 5, 6, 7});
    for (int position = 1; position <= 7; ++position) {
        EXPECT_FALSE(isShown(layer_->getPortraitButton(position)));
    }
    EXPECT_TRUE(layer_->getIsAllDone());
    EXPECT_FALSE(layer_->isTouchEnabled());
    const double home = stepUntilScene("HomeScene", 3);
    EXPECT_NEAR(home, 2.0, kFrame * 2);
    engine::Transition* fade = runningTransition();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->kind(), engine::TransitionKind::FadeWhite);
    DataManager* store = DataManager::shareDataManager();
    EXPECT_FALSE(store->checkAllDone());
    for (int position = 1; position <= 7; ++position) {
        EXPECT_EQ(store->getCharClearFlag(position), 0);
    }
}

// Many fingers on several patients, then a storm over all seats: one
// room is opened, for the last patient tapped.
TEST_F(CharacterSelectedSceneTest, ManyFingersAndTapStormsOpenOneRoom) {
    open();
    multiTap({centreOf(layer_->getPortraitButton(1)), centreOf(layer_->getPortraitButton(2)),
              centreOf(layer_->getPortraitButton(6))});
    for (int i = 0; i < 20; ++i) {
        tapPosition(1 + i % 7);
    }
    const int last = 1 + 19 % 7;
    stepUntilScene("ClinicRoomScene", 3);
    stepSeconds(2);
    // The room takes the selection screen's place (only help returns below);
    // it was entered once (one stop of the waiting-room music).
    EXPECT_EQ(AbstractScene::sceneListNames(), (std::vector<std::string>{"ClinicRoomScene"}));
    EXPECT_EQ(engine::Director::instance().getSceneStack().size(), 1u);
    EXPECT_EQ(audioCount("stopBackgroundMusic"), 1u);
    EXPECT_EQ(DataManager::shareDataManager()->getCharSelected(),
              static_cast<Character>(characterAtScreenPosition(last)));
}

TEST_F(CharacterSelectedSceneTest, HelpIsReportedAndOpensWithoutATransition) {
    open();
    tapPoint(centreOf(layer_->getHelpButton()));
    EXPECT_NE(findByType("HelpScene"), nullptr);
    EXPECT_EQ(runningTransition(), nullptr);
    EXPECT_EQ(analytics(),
              (std::vector<std::string>{"view 使い方", "event キャラクター選択/ヘルプ//-1"}));
    EXPECT_EQ(audioFiles("playEffect"), std::vector<std::string>{"27_button_01_free.ogg"});
}

}  // namespace
