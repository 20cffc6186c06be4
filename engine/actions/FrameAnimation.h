#pragma once

#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

class Texture;

// Shows a list of pictures on a sprite, spread equally over the duration:
// frame i shows from i * delay. Only the picture changes (colour, opacity
// and anchor stay); the last frame stays showing at the end. Pictures that
// cannot be found are skipped (the texture cache logs them). Each picture is
// decoded when it is first shown, so a long animation does not hold up the
// frame that starts it; one that cannot be decoded leaves the one before.
class FrameAnimation : public ActionInterval {
  public:
    static FrameAnimation* create(const std::vector<std::string>& files, float totalDuration);
    static FrameAnimation* createWithDelay(const std::vector<std::string>& files,
                                           float delayPerFrame);
    bool init(const std::vector<std::string>& files, float totalDuration);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FrameAnimation* clone() const override;
    const std::vector<std::string>& files() const { return files_; }

  private:
    void findFrames();
    Texture* frame(size_t index);

    std::vector<std::string> files_;
    std::vector<std::string> found_;       // the files that exist, in order
    std::vector<RefPtr<Texture>> frames_;  // decoded as they are shown
    bool loaded_ = false;
    int shown_ = -1;
};

}  // namespace engine
