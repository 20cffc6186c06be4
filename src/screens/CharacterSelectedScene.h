#pragma once

#include "app/AbstractScene.h"

// The waiting room, where the player picks the next patient. Entering it
// always brings the clinic out of X-ray mode.
class CharacterSelectedScene : public AbstractScene {
  public:
    static CharacterSelectedScene* create();
    static CharacterSelectedScene* scene() { return create(); }

    bool init() override;
    void createMainLayer() override;
};
