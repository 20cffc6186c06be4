#include "characters/Character6.h"

#include "engine/core/Create.h"

Character6* Character6::create() {
    return engine::create<Character6>();
}

Character6::~Character6() = default;

bool Character6::init() {
    return AbstractCharacter::init();
}

int Character6::characterNumber() {
    return 7;
}
engine::Point Character6::getMousePosition() {
    return mousePositionWith(0, 25);
}
engine::Rect Character6::getEyeBackgroundTextureRect() {
    return eyeBackgroundTextureRectWith(80);
}
engine::Point Character6::getEyeBackgroundPosition() {
    return eyeBackgroundPositionWith(35);
}
engine::Point Character6::getEyeLeftPosition() {
    return eyeLeftPositionWith(6, 41);
}
engine::Point Character6::getEyeRightPosition() {
    return eyeRightPositionWith(9, 42);
}
engine::Point Character6::getEyeBrowLeftPosition() {
    return eyeBrowLeftPositionWith(6, 70);
}
engine::Point Character6::getEyeBrowRightPosition() {
    return eyeBrowRightPositionWith(5, 71);
}
engine::Point Character6::getFacePosition() {
    return facePositionWith(55);
}
engine::Point Character6::getOverlayFacePosition() {
    return engine::Point(200, 35);
}
engine::Point Character6::getHairPosition() {
    return hairPositionWith(11);
}
engine::Point Character6::getSneezingPosition() {
    return engine::Point(50, 58);
}
engine::Point Character6::getSwollenPosition() {
    return engine::Point(290, 327);
}
engine::Point Character6::getBloodEyeLeftPosition() {
    return engine::Point(138, 583);
}
engine::Point Character6::getBloodEyeRightPosition() {
    return engine::Point(267, 582);
}
engine::Point Character6::getRash1Position() {
    return engine::Point(160, 190);
}
engine::Point Character6::getRash2Position() {
    return engine::Point(260, 90);
}
engine::Point Character6::getRash3Position() {
    return engine::Point(120, 60);
}
engine::Point Character6::getSoreEyeRightPosition() {
    return engine::Point(265, 595);
}
engine::Point Character6::getOverlayBodyPosition() {
    return engine::Point(200, 270);
}
engine::Point Character6::getCloseEyeLeftPosition() {
    return closeEyeLeftPositionWith(38);
}
engine::Point Character6::getCloseEyeRightPosition() {
    return closeEyeRightPositionWith(38, 65);
}
void Character6::initSwollenDisease() {
    initSwollenDiseaseWithSwollenFace();
}
std::string Character6::getSoreEyeImageName() {
    return "dia_injury9_3.png";
}
