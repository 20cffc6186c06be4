#pragma once

#include "characters/AbstractCharacter.h"

// The first patient (picture set 1).
class Character1 : public AbstractCharacter {
  public:
    static Character1* create();

    Character1() = default;
    ~Character1() override;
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
};
