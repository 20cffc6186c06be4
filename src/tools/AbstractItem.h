#pragma once

#include <string>

#include "engine/core/Point.h"
#include "engine/scene/Sprite.h"

// A treatment tool as it sits in the tool menu. It remembers its slot on the
// menu page and its menu picture, and flies back there when it is let go.
// Two flags keep a tool from starting a second animation while one runs:
// isRunAnimation (a use animation or the fly-back is playing) and isRunBack
// (the tool has been told to fly back).
class AbstractItem : public engine::Sprite {
  public:
    // How long a tool waits before it flies back, and how long the flight is.
    static constexpr float kRunBackDelay = 0.2f;
    static constexpr float kRunBackSeconds = 0.5f;
    static constexpr float kRunBackEaseRate = 0.5f;
    // The fly-back counts as having arrived when the tool is on its slot's x
    // and no more than this above the slot.
    static constexpr float kArrivalSlack = 5;
    // Tag of the fly-back action on the tool.
    static constexpr int kRunBackActionTag = 8101;

    bool init() override;

    virtual bool getIsRunAnimation() const { return isRunAnimation_; }
    virtual void setIsRunAnimation(bool running) { isRunAnimation_ = running; }
    virtual bool getIsRunBack() const { return isRunBack_; }
    virtual void setIsRunBack(bool runBack) { isRunBack_ = runBack; }
    virtual engine::Point getDefaultPosition() const { return defaultPosition_; }
    virtual void setDefaultPosition(engine::Point position) { defaultPosition_ = position; }
    virtual std::string getDefaultFileName() const { return defaultFileName_; }
    virtual void setDefaultFileName(const std::string& file) { defaultFileName_ = file; }

    // Flies the tool back to its slot; does nothing unless isRunBack is set.
    void runBack();
    // End of the fly-back: clears both flags and, when the tool has landed on
    // its slot, gives it its menu picture, its normal size and shows it.
    void doneRunBack();
    void backToNormal() {}

  protected:
    // Loads the menu picture of the tool with `toolCode` and sets the flags
    // and the default picture. A missing picture is logged and fails.
    bool initTool(int toolCode);

  private:
    bool isRunAnimation_ = false;
    bool isRunBack_ = false;
    engine::Point defaultPosition_;
    std::string defaultFileName_;
};
