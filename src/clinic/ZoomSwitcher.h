#pragma once

#include <string>

#include "engine/scene/Node.h"

class CharacterZoomLayer;
class ClinicRoomLayer;
class ZoomLayer;

namespace engine {
class Sprite;
}

// The room's switching between the room view and the zoom views: the zoom
// picker that the zoom button opens, the zoom view of the part the player
// picks, its X-ray look, and the way back; it keeps the buttons, the tool
// menu, the stethoscope and the hint in step with the view shown. A child of
// the room (it draws nothing); the room forwards its delegate operations.
class ZoomSwitcher : public engine::Node {
  public:
    static constexpr int kZZoomView = 2;
    static constexpr int kZPicker = 7;
    static constexpr const char* kGlassInRoom = "dia_glass_1.png";
    static constexpr const char* kGlassInZoom = "dia_glass_2.png";

    static ZoomSwitcher* create(ClinicRoomLayer* room);
    using engine::Node::init;
    bool init(ClinicRoomLayer* room);

    // Builds the zoom view of the visit and adds it to the room.
    void addZoomView(int character);
    CharacterZoomLayer* getZoomView() const { return zoomView_; }
    // The picker while it is shown, else nullptr.
    ZoomLayer* getZoomPicker() const { return picker_; }

    // The zoom button: true opens the picker, false leaves a zoom view.
    void showZoomLayer(bool show);
    // A tap outside the picker's icons closes it.
    void hideZoomLayer();
    // A picker icon: opens the zoom view of that part.
    void zoomPartCharacter(int zoomPart);
    // Back to the room view with an empty zoom view.
    void backToDefaultCharacter();
    // The current view in the look of the settings store's X-ray flag.
    void changeXRayView();

    // Forwards to the zoom view.
    void scrollScreen(bool down);
    bool treatPartZoom(int zoomPart, engine::Sprite* tool, bool released);
    void moveEyeZoom(engine::Sprite* tool);
    void backEyeZoomToDefault();

    // The patient's zoom picture of a part (never null: an empty sprite
    // when the part has none) and the mouth view's background.
    engine::Sprite* getZoomPartOfCharacter(int zoomPart);
    engine::Sprite* getMouseZoomBg();

  private:
    void openView(int zoomPart);
    void removePicker();
    static std::string armBackground(int zoomPart, bool xRay);
    static std::string bodyBackground(bool xRay);
    static bool xRayOn();

    ClinicRoomLayer* room_ = nullptr;
    CharacterZoomLayer* zoomView_ = nullptr;
    ZoomLayer* picker_ = nullptr;
};
