#include "characters/Character2.h"

#include "engine/core/Create.h"

Character2* Character2::create() {
    return engine::create<Character2>();
}

Character2::~Character2() = default;

bool Character2::init() {
    return AbstractCharacter::init();
}

int Character2::characterNumber() {
    return 2;
}
engine::Point Character2::getMousePosition() {
    return mousePositionWith(6, 2);
}
engine::Rect Character2::getEyeBackgroundTextureRect() {
    return eyeBackgroundTextureRectWith(80);
}
engine::Point Character2::getEyeBackgroundPosition() {
    return eyeBackgroundPositionWith(15);
}
engine::Point Character2::getEyeLeftPosition() {
    return eyeLeftPositionWith(14, 18);
}
engine::Point Character2::getEyeRightPosition() {
    return eyeRightPositionWith(8, 19);
}
engine::Point Character2::getEyeBrowLeftPosition() {
    return eyeBrowLeftPositionWith(3, 30);
}
engine::Point Character2::getEyeBrowRightPosition() {
    return eyeBrowRightPositionWith(17, 32);
}
engine::Point Character2::getFacePosition() {
    return facePositionWith(5);
}
engine::Point Character2::getOverlayFacePosition() {
    return engine::Point(200, 55);
}
engine::Point Character2::getHairPosition() {
    return hairPositionWith(12);
}
engine::Point Character2::getSneezingPosition() {
    return engine::Point(46, 59);
}
engine::Point Character2::getSwollenPosition() {
    return engine::Point(285, 328);
}
engine::Point Character2::getBloodEyeLeftPosition() {
    return engine::Point(150, 552);
}
engine::Point Character2::getBloodEyeRightPosition() {
    return engine::Point(270, 552);
}
engine::Point Character2::getRash1Position() {
    return engine::Point(190, 212);
}
engine::Point Character2::getRash2Position() {
    return engine::Point(240, 125);
}
engine::Point Character2::getRash3Position() {
    return engine::Point(116, 86);
}
engine::Point Character2::getSoreEyeRightPosition() {
    return engine::Point(275, 565);
}
