#pragma once

// How a navigation shows the new scene. The game itself uses only
// TransitionNone and TransitionFadeWhite; the rest are kept for screens to come.
// Any int converts safely; values outside 0-19 show the scene directly.
enum TransitionScene : int {
    TransitionNone = 0,
    TransitionRotoZoom = 1,
    TransitionJumpZoom = 2,
    TransitionMoveInLeft = 3,
    TransitionMoveInRight = 4,
    TransitionSpare = 5,  // no effect of its own: the same as TransitionRotoZoom
    TransitionMoveInBottom = 6,
    TransitionSlideInLeft = 7,
    TransitionSlideInRight = 8,
    TransitionSlideInBottom = 9,
    TransitionSlideInTop = 10,
    TransitionFlipX = 11,
    TransitionFlipY = 12,
    TransitionFadeWhite = 13,
    TransitionFadeBlack = 14,
    TransitionFadeTopRight = 15,
    TransitionFadeBottomLeft = 16,
    TransitionFadeUp = 17,
    TransitionFadeDown = 18,
    TransitionPageTurn = 19,
};
