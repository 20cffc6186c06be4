#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItem;
class MenuItemSprite;
class Sprite;
}  // namespace engine

// The waiting room: the seven patients on two benches. Tapping one plays
// its greeting, fades the music out over a second and sends it into the
// examination room. Patients cured in this run have left. When all seven
// are cured, the empty room fades to black and the game goes home with
// every patient waiting again.
class CharacterSelectedLayer : public engine::Layer {
  public:
    static constexpr int kPositions = 7;
    static constexpr float kFadeInterval = 0.2f;
    static constexpr float kBackHomeDelay = 0.5f;
    static constexpr float kBackHomeFadeSeconds = 1.5f;
    static constexpr int kCurtainZ = 99;

    static CharacterSelectedLayer* create();
    bool init() override;
    // The room, the benches and the patients take their places for the new
    // screen.
    void onVisibleSizeChanged(engine::Size before, engine::Size now) override;

    virtual bool getIsAllDone() const { return isAllDone_; }
    virtual void setIsAllDone(bool value) { isAllDone_ = value; }

    // Shows the patients still waiting and hides the cured ones; starts the
    // way home when nobody is left.
    void checkClearCharacter();
    void moveToDoctorRoom(engine::MenuItem* item);
    // One step of the music fade after a tap; the last one opens the room.
    void setEffectVolumForBGM();
    void moveBackHomeAnimation();
    void moveBackHome();
    void menuHelpCallback();

    // Position 1..7.
    engine::Sprite* getPortrait(int position) const;
    engine::MenuItemSprite* getPortraitButton(int position) const;
    engine::MenuItemSprite* getHelpButton() const { return helpButton_; }
    engine::MenuItem* getChosenItem() const { return chosenItem_; }
    float getMusicVolume() const { return musicVolume_; }

  private:
    void addBackground();
    engine::Menu* addRow(const int* positions, int count, int z);
    // Puts what depends on the screen's size where it goes on this screen.
    void placeForScreen();
    void placeBackground();
    void placeRow(const int* positions, int count, float y);
    void addHelpButton();
    void enterClinicRoom();

    engine::Sprite* portraits_[kPositions] = {};
    engine::MenuItemSprite* buttons_[kPositions] = {};
    engine::Sprite* background_ = nullptr;
    engine::Sprite* bench_ = nullptr;  // the front bench, between the rows
    engine::Sprite* curtain_ = nullptr;
    engine::Menu* frontRow_ = nullptr;
    engine::Menu* backRow_ = nullptr;
    engine::Menu* helpMenu_ = nullptr;
    engine::MenuItemSprite* helpButton_ = nullptr;
    engine::MenuItem* chosenItem_ = nullptr;
    float musicVolume_ = 1.0f;
    bool isAllDone_ = false;
};
