#pragma once

#include <array>

#include "engine/core/Point.h"

// One of the patient's ten small idle moves: how far each group of parts
// moves away from its home position, and how long the moves take. Every
// part comes back home at the end of the move.
struct IdleStyle {
    engine::Point eyeLeft;   // left eye
    engine::Point eyeRight;  // right eye
    engine::Point brows;     // both eyebrows
    engine::Point others;    // face, hair, red eyes, stye
    engine::Point longHair;  // long back hair
    engine::Point mouth;     // mouth
    float t;                 // eyes and the "others" group, each way
    float tb;                // eyebrows, each way
    float tm;                // mouth, each way
    float angle;             // eyebrow turn (left +, right -)
    float rotateTime;        // eyebrow turn, each way
};

inline constexpr int kIdleStyleCount = 10;
// The style that also blinks.
inline constexpr int kBlinkStyle = 8;

// clang-format off
inline constexpr std::array<IdleStyle, kIdleStyleCount> kIdleStyles = {{
    // eyeLeft     eyeRight     brows       others     longHair   mouth       t     tb    tm   angle rt
    {{10, 0},    {-5, 0},     {0, 0},     {5, 3},    {5, 3},    {0, 14},    0.5f, 0.0f, 0.5f, 50, 0.5f},
    {{-10, 14},  {-10, 14},   {-4, 12},   {-6, 6},   {-6, 6},   {-5, 8},    0.3f, 0.3f, 0.3f, 0, 0},
    {{0, 14},    {0, 14},     {0, 8},     {0, 6},    {0, 6},    {0, 8},     0.3f, 0.3f, 0.3f, 0, 0},
    {{14, 0},    {14, 0},     {0, 9},     {6, 0},    {6, 0},    {8, 6},     0.5f, 0.5f, 0.5f, 0, 0},
    {{-14, 0},   {-14, 0},    {-3, 5},    {-6, 0},   {-6, 0},   {-8, 6},    0.5f, 0.5f, 0.5f, 0, 0},
    {{10, 14},   {10, 14},    {-5, 12},   {6, 6},    {6, 3},    {5, 8},     0.3f, 0.3f, 0.3f, 0, 0},
    {{10, -10},  {10, -10},   {-5, 10},   {6, 6},    {6, 6},    {6, 8},     0.5f, 0.5f, 0.5f, 0, 0},
    {{-10, -10}, {-10, -10},  {-5, 10},   {-6, 6},   {-6, 6},   {-5, 8},    0.5f, 0.5f, 0.5f, 0, 0},
    {{0, 0},     {0, 0},      {0, 0},     {0, 0},    {0, 0},    {0, 0},     0.5f, 0.5f, 0.5f, 0, 0},
    {{0, -6},    {0, -6},     {0, -10},   {0, -12},  {0, -12},  {0, -8},    0.4f, 0.8f, 0.5f, 0, 0},
}};
// clang-format on
