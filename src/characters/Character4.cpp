#include "characters/Character4.h"

#include "engine/core/Create.h"

Character4* Character4::create() {
    return engine::create<Character4>();
}

Character4::~Character4() = default;

bool Character4::init() {
    return AbstractCharacter::init();
}

int Character4::characterNumber() {
    return 4;
}
engine::Point Character4::getMousePosition() {
    return mousePositionWith(6, 37);
}
engine::Rect Character4::getEyeBackgroundTextureRect() {
    return eyeBackgroundTextureRectWith(80);
}
engine::Point Character4::getEyeBackgroundPosition() {
    return eyeBackgroundPositionWith(15);
}
engine::Point Character4::getEyeLeftPosition() {
    return eyeLeftPositionWith(4, 19);
}
engine::Point Character4::getEyeRightPosition() {
    return eyeRightPositionWith(8, 20);
}
engine::Point Character4::getEyeBrowLeftPosition() {
    return eyeBrowLeftPositionWith(6, 10);
}
engine::Point Character4::getEyeBrowRightPosition() {
    return eyeBrowRightPositionWith(5, 11);
}
engine::Point Character4::getFacePosition() {
    return facePositionWith(30);
}
engine::Point Character4::getOverlayFacePosition() {
    return engine::Point(200, 60);
}
engine::Point Character4::getHairPosition() {
    return hairPositionWith(-9);
}
engine::Point Character4::getSneezingPosition() {
    return engine::Point(43, 65);
}
engine::Point Character4::getSwollenPosition() {
    return engine::Point(285, 329);
}
engine::Point Character4::getBloodEyeLeftPosition() {
    return engine::Point(135, 580);
}
engine::Point Character4::getBloodEyeRightPosition() {
    return engine::Point(273, 580);
}
engine::Point Character4::getRash1Position() {
    return engine::Point(180, 260);
}
engine::Point Character4::getRash2Position() {
    return engine::Point(235, 120);
}
engine::Point Character4::getRash3Position() {
    return engine::Point(192, 43);
}
engine::Point Character4::getSoreEyeRightPosition() {
    return engine::Point(265, 600);
}
void Character4::initSwollenDisease() {
    initSwollenDiseaseWithSwollenFace();
}
std::string Character4::getSwollenImageName() {
    return "dia_injury6_2.png";
}
std::string Character4::getSoreEyeImageName() {
    return "dia_injury9_4.png";
}
