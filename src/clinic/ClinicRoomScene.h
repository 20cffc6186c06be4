#pragma once

#include "app/AbstractScene.h"
#include "engine/core/RefPtr.h"

class ClinicRoomLayer;

// The screen on which a visit takes place; its main layer is the
// examination room.
class ClinicRoomScene : public AbstractScene {
  public:
    static ClinicRoomScene* create();
    static ClinicRoomScene* scene() { return create(); }
    ~ClinicRoomScene() override;

    // Creates the room as the scene's main layer.
    void createMainLayer() override;

    // The room, or nullptr if it could not be built.
    ClinicRoomLayer* getRoom() const { return room_.get(); }
    // The room and its overlays are placed once, for the screen they were
    // built for: a window that changes shape meanwhile shows them fitted,
    // and the next screen is laid out for the new shape.
    bool followsVisibleSize() const override { return false; }

  private:
    engine::RefPtr<ClinicRoomLayer> room_;
};
