#pragma once

#include <string>

#include "engine/core/Color4B.h"
#include "engine/core/Rect.h"

namespace engine {

// One draw call as the recording renderer saw it.
struct DrawCall {
    enum class Type { Sprite, ColorRect, Label, Line, Circle, QuadBezier, Transition };

    Type type = Type::Sprite;
    // Sprite: bare picture name ("" for a solid rectangle); Label: its text;
    // Transition: the type name of the incoming scene.
    std::string name;
    // Axis-aligned box in design points of what was drawn.
    Rect worldRect;
    // Colour and opacity (sprites and labels: their colour and opacity).
    Color4B color;
    float lineWidth = 1;
};

}  // namespace engine
