#pragma once

#include <istream>
#include <string>
#include <vector>

namespace engine {

// Runs a test/QA script against the frame loop, one command a line:
//   wait S                 advance virtual time by S seconds (whole frames of 1/60 s)
//   tap X Y                touch down at window pixel (X right, Y down), up one frame later
//   down X Y [ID]          raw touch phases; ID defaults to 0
//   move X Y [ID]
//   up X Y [ID]
//   cancel [ID]
//   drag X1 Y1 X2 Y2 S     down, one move per frame along the line for S seconds, up
//   shot FILE.png          the current frame as a PNG of the window size
//   dump FILE.json         the state dump
//   background             the host's lifecycle calls
//   foreground
//   quit
//   resize W H             the window becomes W x H pixels; the game is laid out
//                          again for its shape once the size has settled
// `#` starts a comment; blank lines are ignored. The whole script is parsed
// before anything runs, so a bad line fails the run before it starts.
//
// Frames: every touch command takes frames of its own so that each phase is
// dispatched in its own frame: down/move/up/cancel one frame, tap two (down,
// then up), drag S one for the down, round(S * 60) (at least 1) for the moves
// and one for the up. shot, dump, background, foreground, quit and resize take none.
class ScriptRunner {
  public:
    enum class Kind {
        Wait,
        Tap,
        Down,
        Move,
        Up,
        Cancel,
        Drag,
        Shot,
        Dump,
        Background,
        Foreground,
        Quit,
        Resize
    };

    struct Command {
        Kind kind = Kind::Wait;
        float args[5] = {0, 0, 0, 0, 0};
        int touchId = 0;
        std::string file;
        int line = 0;
    };

    // What the frame loop provides beyond the device-free engine.
    class Host {
      public:
        virtual ~Host() = default;
        // Draw the current frame and save it; false and `error` on failure.
        virtual bool saveScreenshot(const std::string& file, std::string& error) = 0;
        virtual void enterBackground() = 0;
        virtual void enterForeground() = 0;
        // Make the window (headless: the pretended window) W x H pixels;
        // false and `error` where the host cannot.
        virtual bool resize(int width, int height, std::string& error) {
            (void)width;
            (void)height;
            error = "this host has no window to resize";
            return false;
        }
    };

    enum class Status { Running, Finished, Quit, Failed };

    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Parses a whole script; false and a message naming the line on error.
    bool load(std::istream& in, std::string& error);
    // "-" reads standard input.
    bool loadFile(const std::string& path, std::string& error);
    // `text` with control bytes, backslashes and invalid UTF-8 written as
    // escapes (\x00, \\), so that a message shows every byte it quotes.
    static std::string escaped(const std::string& text);
    // One line on its own (used by load; handy for tests).
    static bool parseLine(const std::string& text, int lineNumber, Command& out, bool& isEmpty,
                          std::string& error);

    // Called once before every frame: runs the commands due now and queues
    // the touches of this frame. Running means a frame must be stepped next.
    Status beforeFrame(Host& host);

    const std::string& error() const { return error_; }
    const std::vector<Command>& commands() const { return commands_; }
    bool finished() const;

  private:
    static int framesOf(const Command& c);
    bool startImmediate(const Command& c, Host& host);
    void runFrame(const Command& c, int frame, int total);

    std::vector<Command> commands_;
    size_t next_ = 0;
    const Command* active_ = nullptr;
    int activeFrame_ = 0;
    int activeFrames_ = 0;
    bool quit_ = false;
    std::string error_;
};

}  // namespace engine
