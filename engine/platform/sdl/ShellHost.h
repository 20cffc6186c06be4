#pragma once

#include "engine/core/Size.h"
#include "engine/platform/ScriptRunner.h"

namespace engine {

class Application;
class SdlOutput;

// What a script needs from a shell: screenshots through its renderer, the
// host's lifecycle calls on the application, and window resizes (a real
// window is resized; headless, the size is pretended and the game's view is
// fitted into the fixed output).
class ShellHost : public ScriptRunner::Host {
  public:
    ShellHost(Application& app, SdlOutput& output);
    bool saveScreenshot(const std::string& file, std::string& error) override;
    void enterBackground() override;
    void enterForeground() override;
    bool resize(int width, int height, std::string& error) override;
    // The size of the window (headless: the pretended one) in pixels.
    Size windowSize() const;

  private:
    Application& app_;
    SdlOutput& output_;
    Size pretended_;
};

}  // namespace engine
