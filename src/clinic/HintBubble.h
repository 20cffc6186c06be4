#pragma once

#include <string>

#include "engine/scene/Node.h"

class ClinicRoomLayer;

namespace engine {
class Sprite;
}

// The hint for a hesitating player: every 20 seconds a speech bubble pops up
// at the lower left of the clinic room with the picture of the tool that
// would treat one of the patient's remaining complaints in the view shown.
// Every change of view starts the hint afresh; it stays silent while the
// medical note is down, while a heal sequence plays and after the visit.
//
// A child of the room; the bubble and the tool picture are the room's
// children too (drawn above everything else), made here.
class HintBubble : public engine::Node {
  public:
    // The views that give hints, each with the complaints it can hint at.
    enum class View { FullBody, Eyes, Mouth, Stomach, LeftHand, RightHand };

    static constexpr float kInterval = 20;
    static constexpr float kFramesSeconds = 0.5f;
    static constexpr float kShownSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.7f;
    static constexpr int kZBubble = 99;
    static constexpr int kZTool = 100;
    static constexpr const char* kScheduleKey = "showHintAnimate";
    static constexpr const char* kBubbleFirstFrame = "dia_hint_hukidashi1_1.png";

    static HintBubble* create(ClinicRoomLayer* room);
    using engine::Node::init;
    bool init(ClinicRoomLayer* room);

    // The tool (ToolCode) hinted at in `view` for the uncured complaints of
    // the visit, or 0 when there is none.
    static int hintedTool(View view);
    // "dia_hit<code>_1.png".
    static std::string toolPicture(int toolCode);

    // --- Set-up ---------------------------------------------------------------
    void initHintSprite();
    void initHintItemSprite();
    engine::Sprite* getBubble() const { return bubble_; }
    engine::Sprite* getTool() const { return tool_; }

    // --- Starting and stopping ------------------------------------------------
    // The hint of the view shown (none while the note is down).
    void showPartHint();
    void stopShowPartHint();
    void showHintFullBody();
    void showHintEyes();
    void showHintMouth();
    void showHintLeftHand();
    void showHintRightHand();
    void showHintStomatch();
    // The tool of the hint that is scheduled, or 0.
    int getScheduledTool() const { return scheduledTool_; }

    // --- One bubble -----------------------------------------------------------
    void showHintAnimate();
    void showHintItem();
    void hideHint();
    void resetImageHint();

  private:
    void startHint(View view);
    // The room holds the player's attention elsewhere.
    bool isRoomOccupied() const;

    ClinicRoomLayer* room_ = nullptr;  // the parent; not owned
    engine::Sprite* bubble_ = nullptr;
    engine::Sprite* tool_ = nullptr;
    int scheduledTool_ = 0;
};
