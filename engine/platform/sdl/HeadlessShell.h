#pragma once

namespace engine {

class Application;
class ScriptRunner;
class ShellSession;

// No window: virtual time in fixed steps of 1/60 s, as fast as the machine
// allows, driven by the script. Every frame updates the scene graph; a frame
// is drawn only for a screenshot unless --draw-every-frame asks. A script's
// `resize` pretends a window of that size: the output keeps its size and,
// as in a window, the game is laid out again for the new shape a few frames
// later, its view fitted into the output.
class HeadlessShell {
  public:
    HeadlessShell(ShellSession& session, Application& app) : session_(session), app_(app) {}
    // 0 when the script ran to its end or quit; 1 when a command failed.
    int run(ScriptRunner& script);

  private:
    ShellSession& session_;
    Application& app_;
};

}  // namespace engine
