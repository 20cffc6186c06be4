#pragma once

#include "app/AbstractScene.h"

// The title screen: the clinic under the night sky, play and help.
class HomeScene : public AbstractScene {
  public:
    static HomeScene* create();
    static HomeScene* scene() { return create(); }

    void createMainLayer() override;
};
