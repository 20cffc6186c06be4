#pragma once

namespace engine {

// The visual effects of transition scenes (drawn by the platform renderer).
enum class TransitionKind {
    RotoZoom,
    JumpZoom,
    MoveInLeft,
    MoveInRight,
    MoveInBottom,
    SlideInLeft,
    SlideInRight,
    SlideInBottom,
    SlideInTop,
    FlipX,
    FlipY,
    FadeWhite,
    FadeBlack,
    TileFadeTopRight,
    TileFadeBottomLeft,
    StripeFadeUp,
    StripeFadeDown,
    PageTurn
};

}  // namespace engine
