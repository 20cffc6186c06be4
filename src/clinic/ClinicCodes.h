#pragma once

// Small integer codes that the clinic room and its children pass to each
// other. They are stored in node tags, passed through the room's delegate and
// used to build picture names, so their values never change.

// The part shown in the zoom view. The arms are named after the side of the
// screen on which they are drawn: 3 is always the arm on the right of the
// screen, 4 the arm on the left.
enum ZoomPart : int {
    ZoomPartNone = 0,      // the room view, no zoom
    ZoomPartEye = 1,       // the eyes
    ZoomPartMouth = 2,     // the mouth
    ZoomPartRightArm = 3,  // the arm on the right of the screen
    ZoomPartLeftArm = 4,   // the arm on the left of the screen
    ZoomPartBody = 5,      // the body (gut and stomach)
};

// A treatment tool. The code is the tool sprite's node tag and the number in
// its picture names ("dia_img_Treat%d_1.png", "dia_hit%d_1.png").
enum ToolCode : int {
    ToolMedicine = 1,
    ToolAntiseptic = 2,
    ToolToilet = 3,
    ToolEyeDrops = 4,
    ToolIceBag = 5,
    ToolToothBrush = 6,
    ToolRash = 7,
    ToolGauze = 8,
    ToolInsect = 9,
    ToolBandage = 10,
    ToolPlaster = 11,
    ToolTweezer = 12,
};

// The tool menu: four pages of three tools. Page n (1-4) holds the tools whose
// codes are lastTag - 2, lastTag - 1 and lastTag, with lastTag = 3 * n.
inline constexpr int kToolMenuPageCount = 4;
inline constexpr int kToolsPerMenuPage = 3;
inline constexpr int toolMenuPageLastTag(int page) {
    return page * kToolsPerMenuPage;
}

// The four page dots under the tool menu carry the index of their page,
// 0 to 3, as their tag.
inline constexpr int kPageDotTagFirst = 0;
inline constexpr int kPageDotTagLast = 3;

// Items of the button column's menu.
inline constexpr int kButtonTagZoom = 1;  // magnifying glass
inline constexpr int kButtonTagXRay = 2;  // X-ray

// The only item of the stethoscope's menu.
inline constexpr int kStethoscopeButtonTag = 1;

// Touch priorities in the room (lower numbers are asked first). The tool
// menu claims every touch that reaches it, so the button column's menu must
// be asked before it for its buttons to work.
inline constexpr int kToolMenuTouchPriority = 5;
inline constexpr int kButtonColumnTouchPriority = 4;
