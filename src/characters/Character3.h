#pragma once

#include "characters/AbstractCharacter.h"

// The third patient (picture set 3); its heart sits higher and its body cover is placed on its own.
class Character3 : public AbstractCharacter {
  public:
    static Character3* create();

    Character3() = default;
    ~Character3() override;
    bool init() override;

    int characterNumber() override;
    engine::Point getMousePosition() override;
    engine::Rect getEyeBackgroundTextureRect() override;
    engine::Point getEyeBackgroundPosition() override;
    engine::Point getEyeLeftPosition() override;
    engine::Point getEyeRightPosition() override;
    engine::Point getEyeBrowLeftPosition() override;
    engine::Point getEyeBrowRightPosition() override;
    engine::Point getFacePosition() override;
    engine::Point getOverlayFacePosition() override;
    engine::Point getHairPosition() override;
    engine::Point getSneezingPosition() override;
    engine::Point getSwollenPosition() override;
    engine::Point getBloodEyeLeftPosition() override;
    engine::Point getBloodEyeRightPosition() override;
    engine::Point getRash1Position() override;
    engine::Point getRash2Position() override;
    engine::Point getRash3Position() override;
    engine::Point getSoreEyeRightPosition() override;
    engine::Point getOverlayBodyPosition() override;
    void initHeart() override;
};
