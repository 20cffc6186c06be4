#pragma once

#include <string>

#include "characters/AbstractCharacter.h"

// The fifth patient, drawn in picture set 6, with long back hair.
class Character5 : public AbstractCharacter {
  public:
    static Character5* create();

    Character5() = default;
    ~Character5() override;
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
    std::string getSoreEyeImageName() override;
    bool displayLongHair() override;
};
