#pragma once

#include <string>

#include "characters/AbstractCharacter.h"

// The sixth patient, drawn in picture set 7: its whole face swells and its eyelids sit lower.
class Character6 : public AbstractCharacter {
  public:
    static Character6* create();

    Character6() = default;
    ~Character6() override;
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
    engine::Point getCloseEyeLeftPosition() override;
    engine::Point getCloseEyeRightPosition() override;
    void initSwollenDisease() override;
    std::string getSoreEyeImageName() override;
};
