#pragma once

#include <string>

#include "characters/AbstractCharacter.h"

// The fourth patient (picture set 4): its whole face swells, and it has its own bump and stye
// pictures.
class Character4 : public AbstractCharacter {
  public:
    static Character4* create();

    Character4() = default;
    ~Character4() override;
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
    void initSwollenDisease() override;
    std::string getSwollenImageName() override;
    std::string getSoreEyeImageName() override;
};
