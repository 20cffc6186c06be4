#include "characters/Character3.h"

#include "engine/core/Create.h"

Character3* Character3::create() {
    return engine::create<Character3>();
}

Character3::~Character3() = default;

bool Character3::init() {
    return AbstractCharacter::init();
}

int Character3::characterNumber() {
    return 3;
}
engine::Point Character3::getMousePosition() {
    return mousePositionWith(6, 15);
}
engine::Rect Character3::getEyeBackgroundTextureRect() {
    return eyeBackgroundTextureRectWith(80);
}
engine::Point Character3::getEyeBackgroundPosition() {
    return eyeBackgroundPositionWith(15);
}
engine::Point Character3::getEyeLeftPosition() {
    return eyeLeftPositionWith(2, 15);
}
engine::Point Character3::getEyeRightPosition() {
    return eyeRightPositionWith(4, 16);
}
engine::Point Character3::getEyeBrowLeftPosition() {
    return eyeBrowLeftPositionWith(0, 15);
}
engine::Point Character3::getEyeBrowRightPosition() {
    return eyeBrowRightPositionWith(14, 16);
}
engine::Point Character3::getFacePosition() {
    return facePositionWith(30);
}
engine::Point Character3::getOverlayFacePosition() {
    return engine::Point(195, 70);
}
engine::Point Character3::getHairPosition() {
    return hairPositionWith(-10);
}
engine::Point Character3::getSneezingPosition() {
    return engine::Point(46, 62);
}
engine::Point Character3::getSwollenPosition() {
    return engine::Point(285, 333);
}
engine::Point Character3::getBloodEyeLeftPosition() {
    return engine::Point(135, 580);
}
engine::Point Character3::getBloodEyeRightPosition() {
    return engine::Point(273, 580);
}
engine::Point Character3::getRash1Position() {
    return engine::Point(180, 200);
}
engine::Point Character3::getRash2Position() {
    return engine::Point(240, 105);
}
engine::Point Character3::getRash3Position() {
    return engine::Point(128, 60);
}
engine::Point Character3::getSoreEyeRightPosition() {
    return engine::Point(275, 602);
}
engine::Point Character3::getOverlayBodyPosition() {
    return engine::Point(200, 250);
}
void Character3::initHeart() {
    initHeartWith(60);
}
