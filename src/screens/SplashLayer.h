#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class FiniteTimeAction;
class Sprite;
class Touch;
}  // namespace engine

// The animated studio logo. It plays for five seconds, rests half a second
// and leads home; a tap turns the rest into a one-second fade to white.
class SplashLayer : public engine::Layer {
  public:
    static constexpr int kLogoFrames = 50;
    static constexpr float kLogoSeconds = 5.0f;
    static constexpr float kRestSeconds = 0.5f;
    static constexpr float kSkipFadeSeconds = 1.0f;

    static SplashLayer* create();
    bool init() override;
    // The logo stays in the middle of the new screen.
    void onVisibleSizeChanged(engine::Size before, engine::Size now) override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    // The logo's 50 frames, 0.1 s each, once.
    engine::FiniteTimeAction* animationAction() const;
    // Reports the home view and shows the home screen through white.
    void moveToHome();

    engine::Sprite* getLogo() const { return logo_; }
    engine::Sprite* getOverlay() const { return overlay_; }
    bool isSkipping() const { return skipping_; }

  private:
    engine::Sprite* logo_ = nullptr;
    engine::Sprite* overlay_ = nullptr;
    bool skipping_ = false;
};
