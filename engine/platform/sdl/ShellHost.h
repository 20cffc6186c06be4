#pragma once

#include "engine/platform/ScriptRunner.h"

namespace engine {

class Application;
class SdlRenderer;

// What a script needs from a shell: screenshots through its renderer and
// the host's lifecycle calls on the application.
class ShellHost : public ScriptRunner::Host {
  public:
    ShellHost(Application& app, SdlRenderer& renderer) : app_(app), renderer_(renderer) {}
    bool saveScreenshot(const std::string& file, std::string& error) override;
    void enterBackground() override;
    void enterForeground() override;

  private:
    Application& app_;
    SdlRenderer& renderer_;
};

}  // namespace engine
