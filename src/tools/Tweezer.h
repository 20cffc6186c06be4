#pragma once

#include "engine/core/Point.h"
#include "engine/core/RefPtr.h"
#include "tools/AbstractItem.h"

namespace engine {
class Action;
class FrameAnimation;
class Sprite;
}  // namespace engine

// The tweezers (page 4, right). In the menu they are an ordinary tool. The
// arm treatment also makes small tweezers that pinch the patient's skin:
// they move in, close, grip the skin picture and pull it a little to one
// side, and fly back four seconds after they were started. Each small pair
// pinches once.
class Tweezer : public AbstractItem {
  public:
    // Where everything goes during one pinch, worked out from where the
    // tweezers start (s) and where the skin picture is (k).
    struct Plan {
        engine::Point start;  // the tweezers first move here
        engine::Point tweezerTarget1;
        engine::Point skinTarget1;
        engine::Point tweezerTarget2;
        engine::Point skinTarget2;
        float wait = 0;  // from the approach to the grip
    };

    static constexpr float kApproachSeconds = 0.3f;
    static constexpr float kClosingSeconds = 0.5f;
    static constexpr float kPullSeconds = 1.0f;
    static constexpr float kPullPause = 0.3f;
    static constexpr float kBackAfterSeconds = 4.0f;

    static Tweezer* create();
    bool init() override;

    virtual bool getIsRun() const { return isRun_; }
    virtual void setIsRun(bool run) { isRun_ = run; }

    // The pinch with the first skin picture; pose 0-2 is the hand pose the
    // arm treatment chose, part the arm's zoom part (3 or 4).
    void moveHand(engine::Point start, engine::Sprite* skin, bool mirrored, int part, int pose);
    // The short pinch with the second skin picture, close to the hand.
    void smallMoveHand(engine::Point start, engine::Sprite* skin, bool mirrored, int part);
    // The grip and pull; nothing once the tweezers have been sent back.
    void runAnimation();
    void backToDefault();

    static Plan planMoveHand(engine::Point s, engine::Point k, bool mirrored, int part, int pose);
    static Plan planSmallMoveHand(engine::Point s, engine::Point k, bool mirrored, int part);

    engine::Sprite* getSkinSprite() const { return skinSprite_.get(); }
    engine::Point getSkinTarget1() const { return skinTarget1_; }
    engine::Point getSkinTarget2() const { return skinTarget2_; }
    engine::Point getTweezerTarget1() const { return tweezerTarget1_; }
    engine::Point getTweezerTarget2() const { return tweezerTarget2_; }

  private:
    bool startPinch(engine::Sprite* skin, const Plan& plan);
    static engine::FrameAnimation* closingFrames();
    engine::Action* backLater();

    // Kept alive while these tweezers may still move it.
    engine::RefPtr<engine::Sprite> skinSprite_;
    engine::Point skinTarget1_;
    engine::Point skinTarget2_;
    engine::Point tweezerTarget1_;
    engine::Point tweezerTarget2_;
    bool isRun_ = false;
};
