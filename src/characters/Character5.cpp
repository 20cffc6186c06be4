#include "characters/Character5.h"

#include "engine/core/Create.h"

Character5* Character5::create() {
    return engine::create<Character5>();
}

Character5::~Character5() = default;

bool Character5::init() {
    return AbstractCharacter::init();
}

int Character5::characterNumber() {
    return 6;
}
engine::Point Character5::getMousePosition() {
    return mousePositionWith(0, 25);
}
engine::Rect Character5::getEyeBackgroundTextureRect() {
    return eyeBackgroundTextureRectWith(100);
}
engine::Point Character5::getEyeBackgroundPosition() {
    return eyeBackgroundPositionWith(15);
}
engine::Point Character5::getEyeLeftPosition() {
    return eyeLeftPositionWith(7, 29);
}
engine::Point Character5::getEyeRightPosition() {
    return eyeRightPositionWith(17, 30);
}
engine::Point Character5::getEyeBrowLeftPosition() {
    return eyeBrowLeftPositionWith(6, 42);
}
engine::Point Character5::getEyeBrowRightPosition() {
    return eyeBrowRightPositionWith(5, 43);
}
engine::Point Character5::getFacePosition() {
    return facePositionWith(5);
}
engine::Point Character5::getOverlayFacePosition() {
    return engine::Point(190, 60);
}
engine::Point Character5::getHairPosition() {
    return hairPositionWith(11);
}
engine::Point Character5::getSneezingPosition() {
    return engine::Point(49, 65);
}
engine::Point Character5::getSwollenPosition() {
    return engine::Point(285, 332);
}
engine::Point Character5::getBloodEyeLeftPosition() {
    return engine::Point(141, 546);
}
engine::Point Character5::getBloodEyeRightPosition() {
    return engine::Point(262, 545);
}
engine::Point Character5::getRash1Position() {
    return engine::Point(230, 240);
}
engine::Point Character5::getRash2Position() {
    return engine::Point(240, 80);
}
engine::Point Character5::getRash3Position() {
    return engine::Point(150, 60);
}
engine::Point Character5::getSoreEyeRightPosition() {
    return engine::Point(265, 555);
}
std::string Character5::getSoreEyeImageName() {
    return "dia_injury9_3.png";
}
bool Character5::displayLongHair() {
    return true;
}
