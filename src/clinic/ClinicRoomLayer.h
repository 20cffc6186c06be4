#pragma once

#include <array>

#include "clinic/ClinicRoomDelegate.h"
#include "clinic/RoomState.h"
#include "engine/core/Array.h"
#include "engine/core/Point.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/scene/ColorLayer.h"

class AbstractCharacter;
class ButtonControlLayer;
class DebugDraw;
class HealSequence;
class HintBubble;
class MenuPageItemLayer;
class NoteHeathPopupLayer;
class PauseLayer;
class ResultLayer;
class ScrollMenuLayer;
class Stethoscope;
class ZoomLayer;
class XRayWalk;
class ZoomSwitcher;
class CharacterZoomLayer;

namespace engine {
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

// The examination room. It builds and owns everything on the clinic screen,
// walks the patient in, opens the medical note, switches the room's controls
// on once the note has been put away, lets the patient complain now and then,
// and leads back to the waiting room. Every child talks to it through
// ClinicRoomDelegate only.
//
// Larger parts are children of their own that the room's delegate
// operations forward to: the switching between the room and the zoom views
// (ZoomSwitcher, ClinicRoomLayerZoom.cpp), the X-ray walk (XRayWalk,
// ClinicRoomLayerXRay.cpp) and the hints (HintBubble,
// ClinicRoomLayerHints.cpp).
class ClinicRoomLayer : public engine::ColorLayer, public ClinicRoomDelegate {
  public:
    // Drawing order of the room's children.
    static constexpr int kZBackground = 0;
    static constexpr int kZPatient = 1;
    static constexpr int kZTube = 1;
    static constexpr int kZMenuBar = 2;
    static constexpr int kZStethoscope = 2;
    static constexpr int kZToolMenu = 3;
    static constexpr int kZPageDots = 4;
    static constexpr int kZPauseMenu = 5;
    static constexpr int kZButtonColumn = 5;
    static constexpr int kZPauseLayer = 7;
    static constexpr int kZZoomPicker = 7;
    static constexpr int kZNote = 8;
    static constexpr int kZResultCard = 30;

    // Seconds of the walk-in, and of the sway that ends with the note.
    static constexpr float kWalkInSeconds = 5.0f;
    static constexpr float kRandomVoiceInterval = 15.0f;

    static ClinicRoomLayer* create();
    ~ClinicRoomLayer() override;
    bool init() override;

    // --- Set-up ------------------------------------------------------------
    void addItemForScene(int character);
    void addCharacter(int character);
    void moveCharacter();
    void createMenuItems();
    void setScrollMenu();
    void createMenuButton();
    void addLight();
    void initHintSprite();
    void initHintItemSprite();
    void initStethoscope();

    // --- The room's own operations --------------------------------------------
    void showPopupNote();
    void runRandonSound();
    void showPauseLayer();
    // The stethoscope (Stethoscope does the work): its first appearance,
    // its button, and showing it in the room view or hiding it in zooms.
    void animaStethoscope();
    void callEarPhone();
    void showStethoscope();
    void hideStethoscope();
    // Touch on the stethoscope (button and chest piece) and on the button
    // column, for the overlays that must keep them from being used.
    void setStethoscopeTouch(bool on);
    void setButtonColumnTouch(bool on);

    // --- Heal sequence and result card (ClinicRoomLayerHeal.cpp) -------------
    // Clears the room away and shows the result card, once per visit.
    void addResultPopup();
    HealSequence* getHealSequence() const { return healSequence_; }
    // The result card, or nullptr before the last cure.
    ResultLayer* getResultLayer() const { return resultLayer_; }
    // Only the flag; the note itself and the touches are left as they are.
    void setNoteShownFlag(bool shown) { state_.setNoteShown(shown); }
    // The note is open only as far as its tab (or not made yet).
    bool isNotePutAway() const;

    // --- ClinicRoomDelegate ----------------------------------------------------
    void activeButton(int pageIndex, int pagesMoved, bool forward) override;
    void zoomPartCharacter(int zoomPart) override;
    void setDisableTouchLayer(bool enable) override;
    void scrollScreen(bool scroll) override;
    void hideZoomLayer() override;
    void showZoomLayer(bool show) override;
    bool treatPartZoom(int zoomPart, engine::Sprite* tool, bool released) override;
    void showHealLayer(bool show) override;
    void backToWaittingRoom() override;
    void moveEyeZoom(engine::Sprite* tool) override;
    void showHintFullBody() override;
    void showHintEyes() override;
    void showHintMouth() override;
    void showHintLeftHand() override;
    void showHintRightHand() override;
    void showHintStomatch() override;
    void setIsShowNote(bool shown) override;
    void showPartHint() override;
    void stopShowPartHint() override;
    void disableZoomBtn(bool disable) override;
    void backEyeZoomToDefault() override;
    void showXRayLayer(bool show) override;
    void changeXRayLayer() override;
    bool isEarPhoneApear() override;
    void setIsEarPhoneApear(bool apear) override;
    bool isMovingEarPhone() override;
    void setIsMovingEarPhone(bool moving) override;
    void setMovingEarPhone(engine::Point point) override;
    bool checkEarPhoneContentPoint(engine::Point point) override;
    void hideEarPhone() override;
    bool getIsEarPhoneRuningBack() override;

    // --- State, for the room's children and tests ---------------------------------
    const RoomState& getState() const { return state_; }
    bool getIsShowNote() const { return state_.isNoteShown(); }
    bool getIsZoomOpen() const { return state_.isZoomOpen(); }
    void setIsZoomOpen(bool open) { state_.setZoomOpen(open); }
    bool getIsBusy() const { return state_.isBusy(); }
    void setIsBusy(bool busy) { state_.setBusy(busy); }
    bool getIsFirstEnable() const { return state_.isFirstEnable(); }
    int getCharacterId() const { return characterId_; }
    int getToolBaseHeight() const { return toolBaseHeight_; }
    engine::Point getPatientStartPoint() const { return patientStartPoint_; }
    engine::Point getBackgroundHomePoint() const { return backgroundHomePoint_; }

    NoteHeathPopupLayer* getMedicalNote() const { return medicalNote_; }
    AbstractCharacter* getPatient() const { return patient_; }
    engine::Sprite* getRoomBackground() const { return roomBackground_; }
    engine::Sprite* getHealBackground() const { return healBackground_; }
    engine::Sprite* getXRayCorner(int index) const { return xRayCorners_[index]; }
    engine::Sprite* getLight(int number) const { return lights_[number - 1]; }
    engine::Sprite* getMenuBar() const { return menuBar_; }
    ScrollMenuLayer* getToolMenu() const { return toolMenu_; }
    const engine::Array<MenuPageItemLayer>& getPages() const { return pages_; }
    bool getIsMenuIntroPending() const { return state_.isIntroPending(); }
    const engine::Array<engine::Sprite>& getPageDots() const { return pageDots_; }
    engine::Menu* getPauseMenu() const { return pauseMenu_; }
    engine::MenuItem* getPauseItem() const { return pauseItem_; }
    Stethoscope* getStethoscope() const { return stethoscope_; }
    engine::Menu* getStethoscopeMenu() const;
    engine::Sprite* getChestPiece() const;
    DebugDraw* getTube() const;
    ButtonControlLayer* getButtonControl() const { return buttonControl_; }
    // The zoom picker while it is shown, else nullptr.
    ZoomLayer* getZoomPicker() const;
    // The zoom view of the visit (empty in the room view).
    CharacterZoomLayer* getZoomView() const;
    ZoomSwitcher* getZoomSwitcher() const { return zoomSwitcher_; }
    // Back to the room view with an empty zoom view (after a cure, too).
    void backToDefaultCharacter();
    HintBubble* getHints() const { return hints_; }
    engine::Sprite* getHintBubble() const;
    engine::Sprite* getHintTool() const;
    XRayWalk* getXRayWalk() const { return xRayWalk_; }
    // The patient's height on the floor (its y), where walks leave it.
    float patientStandingHeight() const;
    // The open pause menu, or nullptr.
    PauseLayer* getPauseLayer() const;

  private:
    void initBackgrounds();
    void initPauseButton();
    void addMenuBar();
    void showPageDots();
    void lightPageDot(engine::Sprite* dot, bool lit);
    void setPauseTouch(bool on);
    void addButtonColumn();
    void addZoomView(int character);
    // False (logged once) when the room has no patient to examine.
    bool hasPatient() const;
    void addHealSequence();
    void addHints();
    void addXRayWalk();
    void clearAwayForResult();

    NoteHeathPopupLayer* medicalNote_ = nullptr;
    ScrollMenuLayer* toolMenu_ = nullptr;
    engine::Array<MenuPageItemLayer> pages_;
    engine::Array<engine::Sprite> pageDots_;
    engine::Sprite* roomBackground_ = nullptr;
    engine::Sprite* healBackground_ = nullptr;
    std::array<engine::Sprite*, 2> xRayCorners_{};
    AbstractCharacter* patient_ = nullptr;
    engine::Sprite* menuBar_ = nullptr;
    Stethoscope* stethoscope_ = nullptr;
    ButtonControlLayer* buttonControl_ = nullptr;
    ZoomSwitcher* zoomSwitcher_ = nullptr;
    mutable bool missingPatientLogged_ = false;
    engine::Point patientStartPoint_;
    engine::Point backgroundHomePoint_;
    HintBubble* hints_ = nullptr;
    XRayWalk* xRayWalk_ = nullptr;
    std::array<engine::Sprite*, 6> lights_{};
    engine::Size winSize_;
    engine::MenuItem* pauseItem_ = nullptr;
    engine::Menu* pauseMenu_ = nullptr;
    HealSequence* healSequence_ = nullptr;
    ResultLayer* resultLayer_ = nullptr;
    // Kept with a reference: the pause menu takes itself out of the room
    // when one of its buttons closes it.
    engine::RefPtr<PauseLayer> pauseLayer_;
    int characterId_ = 0;
    int toolBaseHeight_ = 0;
    RoomState state_;
};
