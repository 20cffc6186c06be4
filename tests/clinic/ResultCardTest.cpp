// The result card after the last cure: the advice of the visit's disease
// pattern, the clear mark, the way back to the waiting room, and the card
// owning every touch while it is up.
#include <string>
#include <vector>

#include "ClinicTestSupport.h"
#include "LogCapture.h"
#include "app/Common.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicRoomLayer.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Language.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "overlays/ResultLayer.h"

namespace clinictest {
namespace {

class ResultCardTest : public ClinicTest {
  protected:
    // Cures everything, hands the cure over and waits for the card.
    ResultLayer* cureAllAndWaitForCard(int character, int pattern) {
        enterRoom(character, pattern);
        startExamination();
        for (const auto& condition :
             DataManager::shareDataManager()->getConditionDataManager()->getAllList()) {
            condition->setClearFlag(true);
        }
        room_->showHealLayer(true);
        stepSeconds(5.4);
        return room_->getResultLayer();
    }
    static ConditionDataManager* conditions() {
        return DataManager::shareDataManager()->getConditionDataManager();
    }
};

TEST_F(ResultCardTest, ShowsThePatternsAdviceInEitherLanguage) {
    struct Case {
        engine::Language::Value language;
        int pattern;
        int picture;
        int text;
    };
    const std::vector<Case> cases = {
        {engine::Language::Other, 0, 3, 3},    {engine::Language::Japanese, 0, 3, 3},
        {engine::Language::Other, 1, 7, 18},   {engine::Language::Japanese, 1, 7, 18},
        {engine::Language::Other, 19, 12, 15}, {engine::Language::Japanese, 19, 12, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pattern " + std::to_string(c.pattern) + " language " +
                     std::to_string(c.language));
        restart();
        engine::Language::setOverride(c.language);
        Common::resetCachesForTests();
        ResultLayer* card = cureAllAndWaitForCard(2, c.pattern);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(conditions()->getAdviceImgId(), c.picture);
        EXPECT_EQ(conditions()->getAdviceTxtId(), c.text);
        EXPECT_EQ(card->getPosition(), engine::Point(240, 400));
        EXPECT_EQ(card->getClipboard()->pictureName(), "res_clipbord_1.png");
        ASSERT_NE(card->getAdviceImage(), nullptr);
        EXPECT_EQ(card->getAdviceImage()->pictureName(),
                  "res_icon" + std::to_string(c.picture) + "_1.png");
        EXPECT_EQ(card->getAdviceImage()->getContentSize(), engine::Size(224, 224));
        const std::string& expected = Common::getLocalArrayResult().at(c.text - 1);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(card->getAdviceLabel()->getString(), expected);
        EXPECT_EQ(card->getAdviceLabel()->getFontName(), "fonts/APJapanesefontH.ttf");
        EXPECT_TRUE(isShown(card->getNextItem()));
    }
}

TEST_F(ResultCardTest, AdviceIdsOutOfRangeShowAnEmptyCardAndLogOnce) {
    struct Case {
        int picture;
        int text;
    };
    // 0 is never shipped; 13 pictures and 21 texts are one past the last.
    const std::vector<Case> cases = {{0, 0}, {13, 21}, {-4, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.picture) + "/" + std::to_string(c.text));
        restart();
        enterRoom(1, 0);
        conditions()->setAdviceImgId(c.picture);
        conditions()->setAdviceTxtId(c.text);
        LogCapture log;
        room_->addResultPopup();
        ResultLayer* card = room_->getResultLayer();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getAdviceImage(), nullptr);
        EXPECT_EQ(card->getAdviceLabel()->getString(), "");
        EXPECT_TRUE(isShown(card->getNextItem()));
        EXPECT_EQ(log.lines().size(), 2u) << "one line for each id";
    }
}

TEST_F(ResultCardTest, TouchesUnderTheCardChangeNothing) {
    ResultLayer* card = cureAllAndWaitForCard(1, 0);
    ASSERT_NE(card, nullptr);
    // Even a control under the card that is shown and has its touch gets
    // nothing while the card is up.
    room_->getPauseMenu()->setVisible(true);
    room_->getPauseMenu()->setTouchEnabled(true);
    const std::vector<std::string> analyticsBefore = analytics();
    clearAudio();
    // The pause button, a page dot, the patient, the note's tab, the
    // stethoscope, and a drag across the tool menu.
    tapNode(room_->getPauseItem());
    tapNode(room_->getPageDots()[2].get());
    tapNode(room_->getPatient());
    tapNode(room_->getStethoscopeMenu());
    tapNode(room_->getButtonControl()->getZoomBtn());
    tapNode(room_->getButtonControl()->getXRayBtn());
    tap(240, 19);
    touchDown(0, 80, 740);
    touchMove(0, 240, 400);
    touchUp(0, 240, 400);
    stepSeconds(1);
    EXPECT_EQ(room_->getPauseLayer(), nullptr);
    EXPECT_EQ(room_->getZoomPicker(), nullptr);
    EXPECT_FALSE(DataManager::shareDataManager()->getIsXRay());
    EXPECT_EQ(analytics(), analyticsBefore);
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_EQ(DataManager::shareDataManager()->getCharClearFlag(1), 0);
    EXPECT_EQ(runningScene()->typeName(), "ClinicRoomScene");
}

TEST_F(ResultCardTest, ButtonMarksThePatientAndLeadsToTheWaitingRoomOnce) {
    // Patient 7 sits at position 5 of the waiting room.
    ResultLayer* card = cureAllAndWaitForCard(7, 0);
    ASSERT_NE(card, nullptr);
    DataManager* store = DataManager::shareDataManager();
    EXPECT_FALSE(store->getIsXRay());
    clearAudio();
    tapNode(card->getNextItem());
    card->callBackToWaittingRoom();  // a second press in the same moment
    EXPECT_EQ(store->getCharClearFlag(5), 1);
    EXPECT_EQ(store->getCharClearFlag(7), 0);
    EXPECT_EQ(timesPlayed("27_button_01_free.ogg"), 1);
    EXPECT_EQ(engine::AudioEngine::instance().backgroundMusicFile(), "hsproom.ogg");
    stepSeconds(1.5);
    EXPECT_EQ(runningScene()->typeName(), "CharacterSelectedScene");
    EXPECT_TRUE(conditions()->getAllList().empty()) << "the visit is reset";
    EXPECT_EQ(store->getCharClearFlag(5), 1);
}

}  // namespace
}  // namespace clinictest
