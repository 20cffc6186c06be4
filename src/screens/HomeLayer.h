#pragma once

#include <vector>

#include "engine/scene/ColorLayer.h"

namespace engine {
class ActionInterval;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;
class Touch;
}  // namespace engine

// The title screen. It opens with the title squashing in and the buttons
// rolling in (touches are ignored meanwhile). Play runs a short story: the
// moon and stars swing away, the owl flies off, the chicken crosses the
// yard, the sky turns to day with the sun, and the screen fades to white
// into the waiting room. A tap during the story jumps to the white fade.
class HomeLayer : public engine::ColorLayer {
  public:
    static constexpr float kIntroDelay = 0.8f;
    static constexpr float kStepSeconds = 0.06f;
    static constexpr float kSecondMusicDelay = 2.8f;
    static constexpr int kShadowStart = 180;
    static constexpr int kShadowStep = 3;
    static constexpr float kShadowInterval = 0.01f;
    static constexpr int kOverlayFrontZ = 99;

    static HomeLayer* create();
    bool init() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    // The sky, the title, the yard and the play button move to their places
    // for the new screen.
    void onVisibleSizeChanged(engine::Size before, engine::Size now) override;

    // Buttons and the two ways into the waiting room.
    void menuHelpCallback();
    void menuPlayCallback();
    void moveToSeclectCharacter();
    // Starts the play story (once per layer).
    void rotateMoonStarRotateSprite();

    // The steps the action sequences call.
    void setAnimationHomeTitle();
    // Rolls `button` in (scale and a full turn); `done` runs at the end.
    void setRollingButton(engine::Node* button, void (HomeLayer::*done)());
    void setVisibleTitle();
    void setVisibleHelpMenu();
    void setDoneAnimation();
    void playSecondSound();
    void schedueSoundHP3();
    void moveBird();
    void playChickenSound();
    void moveChickenSprite();
    void rotateSunSprite();
    void whiteOverlayFade();
    void fadeSprite();

    bool isIntroRunning() const { return introRunning_; }
    bool isStartRunning() const { return startRunning_; }
    bool isStartDone() const { return startDone_; }
    int getShadowOpacity() const { return shadowOpacity_; }
    engine::Sprite* getHelpSprite() const { return helpSprite_; }
    engine::Menu* getHelpMenu() const { return helpMenu_; }
    engine::Sprite* getPlayButton() const { return playButton_; }
    engine::Sprite* getTitle() const { return title_; }
    engine::Sprite* getOverlay() const { return overlay_; }
    engine::Sprite* getSkyNode() const { return skyNode_; }
    engine::Sprite* getMoonStarNode() const { return moonStarNode_; }
    engine::Sprite* getOwlHolder() const { return owlHolder_; }
    engine::Sprite* getChicken() const { return chicken_; }
    engine::Sprite* getGroundShadow() const { return groundShadow_; }

  private:
    void addHelp();
    void addMoonAndStars();
    void addSky();
    void addYard();
    void addBirds();
    // Puts what depends on the screen's size where it goes on this screen.
    void placeForScreen();
    void startOpening();
    void handleTouch(engine::Touch* touch);
    void skipToWhiteFade();
    void startPlayStory();
    void stopActionsOfLayerAndDescendants();
    engine::ActionInterval* rollingSequence() const;

    engine::Sprite* helpSprite_ = nullptr;
    engine::Menu* helpMenu_ = nullptr;
    engine::MenuItemSprite* helpItem_ = nullptr;
    engine::Sprite* moonStarNode_ = nullptr;
    engine::Sprite* skyNode_ = nullptr;
    engine::Sprite* skyDisc_ = nullptr;
    engine::Sprite* sun_ = nullptr;
    engine::Sprite* dayLine_ = nullptr;
    engine::Sprite* ground_ = nullptr;
    engine::Sprite* groundShadow_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Sprite* playButton_ = nullptr;
    engine::Sprite* overlay_ = nullptr;
    engine::Sprite* owlHolder_ = nullptr;
    engine::Sprite* owl_ = nullptr;
    engine::Sprite* chicken_ = nullptr;
    bool introRunning_ = false;
    bool startRunning_ = false;
    bool startDone_ = false;
    int shadowOpacity_ = kShadowStart;
};
