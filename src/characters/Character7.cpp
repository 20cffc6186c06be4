#include "characters/Character7.h"

#include "engine/core/Create.h"

Character7* Character7::create() {
    return engine::create<Character7>();
}

Character7::~Character7() = default;

bool Character7::init() {
    return AbstractCharacter::init();
}

int Character7::characterNumber() {
    return 5;
}
engine::Point Character7::getMousePosition() {
    return mousePositionWith(0, 20);
}
engine::Rect Character7::getEyeBackgroundTextureRect() {
    return eyeBackgroundTextureRectWith(100);
}
engine::Point Character7::getEyeBackgroundPosition() {
    return eyeBackgroundPositionWith(25);
}
engine::Point Character7::getEyeLeftPosition() {
    return eyeLeftPositionWith(11, 38);
}
engine::Point Character7::getEyeRightPosition() {
    return eyeRightPositionWith(10, 38);
}
engine::Point Character7::getEyeBrowLeftPosition() {
    return eyeBrowLeftPositionWith(6, 50);
}
engine::Point Character7::getEyeBrowRightPosition() {
    return eyeBrowRightPositionWith(5, 51);
}
engine::Point Character7::getFacePosition() {
    return facePositionWith(55);
}
engine::Point Character7::getOverlayFacePosition() {
    return engine::Point(200, 65);
}
engine::Point Character7::getHairPosition() {
    return hairPositionWith(-22);
}
engine::Point Character7::getSneezingPosition() {
    return engine::Point(49, 61);
}
engine::Point Character7::getSwollenPosition() {
    return engine::Point(285, 328);
}
engine::Point Character7::getBloodEyeLeftPosition() {
    return engine::Point(142, 583);
}
engine::Point Character7::getBloodEyeRightPosition() {
    return engine::Point(267, 582);
}
engine::Point Character7::getRash1Position() {
    return engine::Point(110, 220);
}
engine::Point Character7::getRash2Position() {
    return engine::Point(240, 100);
}
engine::Point Character7::getRash3Position() {
    return engine::Point(135, 60);
}
engine::Point Character7::getSoreEyeRightPosition() {
    return engine::Point(265, 595);
}
engine::Point Character7::getOverlayBodyPosition() {
    return engine::Point(200, 280);
}
void Character7::initHeart() {
    initHeartWith(60);
}
engine::Point Character7::getCloseEyeLeftPosition() {
    return closeEyeLeftPositionWith(38);
}
engine::Point Character7::getCloseEyeRightPosition() {
    return closeEyeRightPositionWith(38, 65);
}
std::string Character7::getSoreEyeImageName() {
    return "dia_injury9_3.png";
}
bool Character7::displayLongHair() {
    return true;
}
engine::Point Character7::getLongHairPosition() {
    return longHairPositionWith(120);
}
