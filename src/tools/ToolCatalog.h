#pragma once

#include <array>

class AbstractItem;
class SoundBank;

// Where a tool sits on its menu page.
enum class ToolSlot : int { Left = 0, Middle = 1, Right = 2 };

// How far above the finger a dragged tool is aimed: a share of the tool's
// height plus a few points, so that the finger never hides the tool's tip.
struct ToolLift {
    float heightShare;
    float points;
    float of(float toolHeight) const { return toolHeight * heightShare + points; }
};

// Everything the game knows about one tool, in one place.
struct ToolInfo {
    int code;                    // ToolCode: the node tag and the picture number
    const char* className;       // the class that plays it
    AbstractItem* (*create)();   // makes one, nullptr when its picture is missing
    const char* restingPicture;  // in its menu slot
    const char* heldPicture;     // while dragged
    SoundBank* (*soundBank)();   // the tool's own sound bank
    int page;                    // menu page, 1 to 4
    ToolSlot slot;               // place on the page
    ToolLift lift;               // aim above the finger while dragged
};

// The twelve tools, in code order.
class ToolCatalog {
  public:
    static constexpr int kToolCount = 12;

    static const std::array<ToolInfo, kToolCount>& all();
    // The tool with `code`, or nullptr for a code that is no tool.
    static const ToolInfo* find(int code);
    // The tool on `page` (1-4) at `slot`, or nullptr.
    static const ToolInfo* at(int page, ToolSlot slot);
    // A new tool of the class for `code`; nullptr for an unknown code or a
    // missing picture (both logged).
    static AbstractItem* createTool(int code);
};
