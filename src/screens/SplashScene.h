#pragma once

#include "app/AbstractScene.h"

// The first screen of a run: the studio logo with its jingle, then home.
class SplashScene : public AbstractScene {
  public:
    static SplashScene* create();
    static SplashScene* scene() { return create(); }

    void createMainLayer() override;
};
