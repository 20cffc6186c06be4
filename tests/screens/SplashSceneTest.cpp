// The splash screen: the logo, its jingle, the skip tap and the move home.
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "screens/SplashLayer.h"
#include "screens/SplashScene.h"

namespace {

class SplashSceneTest : public GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        start(SplashScene::scene());
        layer_ = currentLayer<SplashLayer>();
        keep_ = engine::RefPtr<SplashLayer>(layer_);
        ASSERT_NE(layer_, nullptr);
    }

    // The home scene comes in through the one-second white fade.
    void expectWhiteFadeToHome() {
        engine::Transition* fade = runningTransition();
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->kind(), engine::TransitionKind::FadeWhite);
        EXPECT_FLOAT_EQ(fade->duration(), 1.0f);
        EXPECT_EQ(fade->inScene()->typeName(), "HomeScene");
    }

    SplashLayer* layer_ = nullptr;
    // The screen goes once the next one shows; its layer is still looked at.
    engine::RefPtr<SplashLayer> keep_;
};

TEST_F(SplashSceneTest, PlaysTheJingleAndTheFiftyLogoFramesThenGoesHomeAfterFiveAndAHalfSeconds) {
    EXPECT_EQ(audioFiles("playBackgroundMusic"), std::vector<std::string>{"lumowee.ogg"});
    EXPECT_FALSE(engine::AudioEngine::instance().isBackgroundMusicLooping());
    EXPECT_EQ(layer_->getLogo()->pictureName(), "lumowee_1.png");

    stepSeconds(4.95);
    EXPECT_EQ(layer_->getLogo()->pictureName(), "lumowee_50.png");
    EXPECT_EQ(currentSceneName(), "SplashScene");

    const double moved = stepUntilScene("HomeScene", 2);
    EXPECT_NEAR(moved, 5.5, kFrame * 1.5);
    expectWhiteFadeToHome();
    EXPECT_EQ(analytics(), std::vector<std::string>{"view ホーム"});
}

TEST_F(SplashSceneTest, ATapAtOneSecondStopsTheLogoAndFadesToWhiteByTwoSeconds) {
    stepSeconds(1.0);
    tapPoint({240, 400});
    const std::string frozen = layer_->getLogo()->pictureName();
    EXPECT_NE(frozen, "lumowee_1.png");
    EXPECT_NE(frozen, "lumowee_50.png");
    EXPECT_TRUE(layer_->getOverlay()->isVisible());

    const double moved = stepUntilScene("HomeScene", 3);
    EXPECT_NEAR(moved, 2.0, kFrame * 2.5);
    EXPECT_EQ(layer_->getOverlay()->getOpacity(), 255);
    EXPECT_EQ(layer_->getLogo()->pictureName(), frozen);
    expectWhiteFadeToHome();
}

// Several fingers at once, then a storm of taps: one fade, one move.
TEST_F(SplashSceneTest, ManyFingersAndQuickTapsStartOneFadeAndOneMove) {
    stepSeconds(0.5);
    multiTap({{100, 100}, {240, 400}, {400, 700}});
    tapStorm({240, 400}, 20);
    stepSeconds(6);
    EXPECT_EQ(analytics(), std::vector<std::string>{"view ホーム"});
    std::vector<std::string> names = AbstractScene::sceneListNames();
    EXPECT_EQ(names, (std::vector<std::string>{"HomeScene"}));  // the splash is gone for good
    EXPECT_EQ(engine::Director::instance().getSceneStack().size(), 1u);
}

}  // namespace
