#pragma once

#include <string>

#include "characters/AbstractCharacter.h"

// The seventh patient, drawn in picture set 5, with long back hair shifted to the right;
// its eyelids sit lower and its heart higher.
class Character7 : public AbstractCharacter {
  public:
    static Character7* create();

    Character7() = default;
    ~Character7() override;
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
    engine::Point getCloseEyeLeftPosition() override;
    engine::Point getCloseEyeRightPosition() override;
    std::string getSoreEyeImageName() override;
    bool displayLongHair() override;
    engine::Point getLongHairPosition() override;
};
