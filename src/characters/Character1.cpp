#include "characters/Character1.h"

#include "engine/core/Create.h"

Character1* Character1::create() {
    return engine::create<Character1>();
}

Character1::~Character1() = default;

bool Character1::init() {
    return AbstractCharacter::init();
}

int Character1::characterNumber() {
    return 1;
}
engine::Point Character1::getMousePosition() {
    return mousePositionWith(0, 30);
}
engine::Rect Character1::getEyeBackgroundTextureRect() {
    return eyeBackgroundTextureRectWith(80);
}
engine::Point Character1::getEyeBackgroundPosition() {
    return eyeBackgroundPositionWith(15);
}
engine::Point Character1::getEyeLeftPosition() {
    return eyeLeftPositionWith(-2, 15);
}
engine::Point Character1::getEyeRightPosition() {
    return eyeRightPositionWith(8, 15);
}
engine::Point Character1::getEyeBrowLeftPosition() {
    return eyeBrowLeftPositionWith(20, 15);
}
engine::Point Character1::getEyeBrowRightPosition() {
    return eyeBrowRightPositionWith(20, 15);
}
engine::Point Character1::getFacePosition() {
    return facePositionWith(25);
}
engine::Point Character1::getOverlayFacePosition() {
    return engine::Point(205, 70);
}
engine::Point Character1::getHairPosition() {
    return hairPositionWith(-5);
}
engine::Point Character1::getSneezingPosition() {
    return engine::Point(45, 62);
}
engine::Point Character1::getSwollenPosition() {
    return engine::Point(300, 340);
}
engine::Point Character1::getBloodEyeLeftPosition() {
    return engine::Point(130, 575);
}
engine::Point Character1::getBloodEyeRightPosition() {
    return engine::Point(270, 575);
}
engine::Point Character1::getRash1Position() {
    return engine::Point(175, 270);
}
engine::Point Character1::getRash2Position() {
    return engine::Point(200, 125);
}
engine::Point Character1::getRash3Position() {
    return engine::Point(175, 35);
}
