#pragma once

#include "clinic/ClinicCodes.h"
#include "engine/core/Point.h"
#include "engine/core/Rect.h"
#include "engine/scene/Node.h"

class AbstractCharacter;
class DebugDraw;

namespace engine {
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

// The stethoscope on the left of the clinic room. A tap on it makes the
// chest piece jump out, joined to the stethoscope by a drawn tube; the
// player drags the chest piece over the patient (the room's tool menu
// carries the drag and calls in through the room) and hears the head, the
// lungs or the heart, which the medical note records; letting go sends the
// chest piece back. Sounds repeat while the chest piece stays on a spot.
//
// The room owns it as a child node: it lays its pieces out in the room's
// own coordinates, and leaving the scene stops its sounds and puts the
// chest piece back.
class Stethoscope : public engine::Node {
  public:
    enum class Area { None, Head, Lung, Heart };

    // Asked just before the tool menu (which takes every touch on the room)
    // but after the zoom picker and the pause overlay, which must keep it
    // from being tapped.
    static constexpr int kMenuPriority = kButtonColumnTouchPriority;
    static constexpr int kButtonTag = 1;
    static constexpr float kDrop = 140;  // the button's centre below the middle
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kRunBackSeconds = 0.5f;
    static constexpr float kBackInPlaceAfter = 0.7f;
    static constexpr float kHeadRepeat = 8;
    static constexpr float kLungRepeat = 10;
    static constexpr float kHeartRepeat = 10;

    // `patient` may be nullptr (a patient whose pictures are missing): the
    // stethoscope then never comes out.
    static Stethoscope* create(AbstractCharacter* patient);
    bool init(AbstractCharacter* patient);

    // --- Pieces ------------------------------------------------------------
    engine::Menu* getMenu() const { return menu_; }
    engine::MenuItem* getButton() const { return button_; }
    engine::Sprite* getChestPiece() const { return chestPiece_; }
    DebugDraw* getTube() const { return tube_; }
    // Where the chest piece rests and the tube starts.
    engine::Point getRestPoint() const;

    // --- Showing ---------------------------------------------------------------
    // The first appearance: the icon pops in, then the stethoscope is shown.
    void animaStethoscope();
    // Shown with touch on.
    void showStethoscope();
    // Hidden (zoom views): a chest piece that is out goes straight back.
    // Only a shown stethoscope takes touches.
    void hideStethoscope();
    // Touch on the button and on the chest piece, for the room's overlays
    // (note, picker, heal sequence, result card). Off sends the chest piece
    // back if it is out.
    void setTouchAllowed(bool allowed);
    bool getTouchAllowed() const { return touchAllowed_; }

    // --- The examination --------------------------------------------------------
    void callEarPhone();
    void startDrawEarPhone();
    bool isEarPhoneApear() const { return shown_; }
    void setIsEarPhoneApear(bool shown) { shown_ = shown; }
    bool isMovingEarPhone() const { return moving_; }
    void setIsMovingEarPhone(bool moving);
    bool getIsEarPhoneRuningBack() const { return runningBack_; }
    // The chest piece is under `world` and may be picked up.
    bool checkEarPhoneContentPoint(engine::Point world);
    // The dragged chest piece moves to `world` and listens there.
    void setMovingEarPhone(engine::Point world);
    void hideEarPhone();
    void hideEarPhoneDone();

    // --- Listening --------------------------------------------------------------
    // Which sound the chest piece hears at `world`: the face first, then the
    // body outside the heart's middle half, then the heart's middle half.
    Area areaAt(engine::Point world) const;
    bool isPlaying(Area area) const;
    void playSoundHead();
    void playSoundLung();
    void playSoundHeart();
    void stopSoundHead();
    void stopSoundLung();
    void stopSoundHeart();
    void stopAllSounds();
    void schedueHead();
    void schedueLung();
    void schedueHeart();

    // Scene change: sounds off, chest piece back in place at once.
    void onExit() override;

  private:
    void initStethoscope();
    void initDrawEarPhoneLine();
    void initEarPhoneSprite();
    void reveal(bool touchAllowed);
    void listenAt(engine::Point world);
    void putBack();
    void applyMenuTouch();
    bool hasPatient() const;

    AbstractCharacter* patient_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::MenuItem* button_ = nullptr;
    engine::Sprite* chestPiece_ = nullptr;
    DebugDraw* tube_ = nullptr;
    engine::Sprite* iconCopy_ = nullptr;
    bool shown_ = false;
    bool moving_ = false;
    bool runningBack_ = false;
    bool touchAllowed_ = true;
    bool putAside_ = false;  // hidden by hideStethoscope
    bool headPlaying_ = false;
    bool lungPlaying_ = false;
    bool heartPlaying_ = false;
    mutable bool missingPatientLogged_ = false;
};
