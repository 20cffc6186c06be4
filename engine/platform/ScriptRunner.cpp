/*
 * Turns script text into a list of commands and plays it back frame by frame as injected touches
 * and host calls. load() passes each line through parseLine(), which checks it against kSyntax,
 * and stops at the first bad one. The frame loop then calls beforeFrame(), which performs commands
 * that take no frames on the spot and keeps one that does in active_, advancing it one frame a
 * call through runFrame(). active_ points into commands_, so that list must not change during
 * playback. A command that fails leaves its message in error_, and later calls then report Failed.
 */
#include "engine/platform/ScriptRunner.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/input/TouchDispatcher.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

struct Syntax {
    const char* name;
    ScriptRunner::Kind kind;
    int numbers;      // required numeric arguments
    bool optionalId;  // a trailing touch id may follow
    bool takesFile;
};

// One row per command word. The count of numbers must not exceed the five slots of Command::args;
// drag uses them all, for X1 Y1 X2 Y2 S.
const Syntax kSyntax[] = {
    {"wait", ScriptRunner::Kind::Wait, 1, false, false},
    {"tap", ScriptRunner::Kind::Tap, 2, false, false},
    {"down", ScriptRunner::Kind::Down, 2, true, false},
    {"move", ScriptRunner::Kind::Move, 2, true, false},
    {"up", ScriptRunner::Kind::Up, 2, true, false},
    {"cancel", ScriptRunner::Kind::Cancel, 0, true, false},
    {"drag", ScriptRunner::Kind::Drag, 5, false, false},
    {"shot", ScriptRunner::Kind::Shot, 0, false, true},
    {"dump", ScriptRunner::Kind::Dump, 0, false, true},
    {"background", ScriptRunner::Kind::Background, 0, false, false},
    {"foreground", ScriptRunner::Kind::Foreground, 0, false, false},
    {"quit", ScriptRunner::Kind::Quit, 0, false, false},
    {"resize", ScriptRunner::Kind::Resize, 2, false, false},
};

// Window sizes a script may ask for: whole pixels, large enough to show
// anything, small enough for any output.
constexpr float kMaxResize = 8192;

bool isWindowSide(float value) {
    return value >= 1 && value <= kMaxResize && std::floor(value) == value;
}

bool parseNumber(const std::string& word, float& out) {
    std::istringstream in(word);
    in >> out;
    // eof() holds only when the whole word was read, so "12s" is refused although it starts with a
    // number.
    return !in.fail() && in.eof() && std::isfinite(out);
}

// Goes through parseNumber(), so "3" and "3.0" both give 3, while "2.5", "-1" and "1001" are
// refused.
bool parseTouchId(const std::string& word, int& out) {
    float value = 0;
    if (!parseNumber(word, value) || value < 0 || value > 1000 || std::floor(value) != value) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// Cuts at the first '#' wherever it stands, even inside a word: "shot a#b.png" becomes "shot a".
std::string stripComment(const std::string& text) {
    size_t hash = text.find('#');
    return hash == std::string::npos ? text : text.substr(0, hash);
}

// Rounds to the nearest frame: 0.5 s gives 30 and 0.005 s gives 0. The result must fit an int,
// which parseLine() checks beforehand with fitsInFrames().
int secondsToFrames(float seconds) {
    return static_cast<int>(std::lround(seconds / ScriptRunner::kFrameSeconds));
}

// The longest time a command may take: its frames (a drag adds two) must
// fit the frame counter.
constexpr double kMaxFrames = INT_MAX - 2;

bool fitsInFrames(float seconds) {
    // Compared as a double, before any conversion to int, so a huge time is caught here and does
    // not overflow there.
    return std::round(static_cast<double>(seconds) / ScriptRunner::kFrameSeconds) <= kMaxFrames;
}

// Length of the valid UTF-8 sequence starting at text[i], 0 if none.
size_t utf8Length(const std::string& text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // Bytes below 0xC2 cannot start a multi-byte sequence and give 0. Bytes above 0xF4 land in the
    // 3 branch and are turned down by the next test.
    size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > text.size() || lead > 0xF4) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string ScriptRunner::escaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        // char may be signed; as an unsigned char a byte such as 0xE3 compares above 0x80.
        auto c = static_cast<unsigned char>(text[i]);
        // A valid sequence is copied whole. A stray byte gives 0 and is escaped alone, so the scan
        // resumes at the very next byte.
        size_t multi = c >= 0x80 ? utf8Length(text, i) : 0;
        if (multi > 0) {
            out.append(text, i, multi);
            i += multi;
            continue;
        }
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            // Four characters and the closing NUL: a tab becomes \x09.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
        ++i;
    }
    return out;
}

namespace {}  // namespace

bool ScriptRunner::parseLine(const std::string& text, int lineNumber, Command& out, bool& isEmpty,
                             std::string& error) {
    std::istringstream in(stripComment(text));
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    // A blank or comment-only line succeeds but leaves out untouched, so the caller must look at
    // isEmpty before using it.
    isEmpty = words.empty();
    if (isEmpty) {
        return true;
    }
    std::string where = "script line " + std::to_string(lineNumber) + ": ";
    const Syntax* syntax = nullptr;
    for (const Syntax& s : kSyntax) {
        if (words[0] == s.name) {
            syntax = &s;
        }
    }
    if (syntax == nullptr) {
        error = where + "unknown command '" + escaped(words[0]) + "'";
        return false;
    }
    size_t given = words.size() - 1;
    size_t wanted = syntax->numbers + (syntax->takesFile ? 1 : 0);
    // "down 10 20 3" has 3 arguments where 2 are wanted and passes only because down allows a
    // touch id.
    if (given != wanted && !(syntax->optionalId && given == wanted + 1)) {
        error = where + "'" + words[0] + "' takes " + std::to_string(wanted) +
                (syntax->optionalId ? " or " + std::to_string(wanted + 1) : std::string()) +
                " argument(s), got " + std::to_string(given);
        return false;
    }
    // Starting from the defaults gives touch 0 to a command without an id and keeps nothing from
    // an earlier parse.
    out = Command{};
    out.kind = syntax->kind;
    out.line = lineNumber;
    for (int i = 0; i < syntax->numbers; ++i) {
        if (!parseNumber(words[i + 1], out.args[i])) {
            error = where + "'" + escaped(words[i + 1]) + "' is not a number";
            return false;
        }
    }
    if (syntax->takesFile) {
        out.file = words[1];
        // A path passed on as a C string would end at the NUL and name another file.
        if (out.file.find('\0') != std::string::npos) {
            error = where + "file name '" + escaped(out.file) + "' holds a NUL byte";
            return false;
        }
    }
    // Only commands with an optional id arrive here with one word extra; the count check turned
    // the others away.
    if (given == wanted + 1 && !parseTouchId(words.back(), out.touchId)) {
        error = where + "'" + escaped(words.back()) + "' is not a touch id (0..1000)";
        return false;
    }
    if (out.kind == Kind::Resize && !(isWindowSide(out.args[0]) && isWindowSide(out.args[1]))) {
        error = where + "a window size is whole pixels from 1 to 8192";
        return false;
    }
    bool negativeTime =
        (out.kind == Kind::Wait && out.args[0] < 0) || (out.kind == Kind::Drag && out.args[4] < 0);
    if (negativeTime) {
        error = where + "a time cannot be negative";
        return false;
    }
    const bool timed = out.kind == Kind::Wait || out.kind == Kind::Drag;
    // The seconds are the first number of wait but the fifth of drag, and the last word of the
    // line in both.
    const float seconds = out.kind == Kind::Drag ? out.args[4] : out.args[0];
    if (timed && !fitsInFrames(seconds)) {
        const auto longest = static_cast<long long>(kMaxFrames * kFrameSeconds);
        error = where + "a time of " + words.back() + " s is too long (at most " +
                std::to_string(longest) + " s)";
        return false;
    }
    return true;
}

bool ScriptRunner::load(std::istream& in, std::string& error) {
    commands_.clear();
    next_ = 0;
    active_ = nullptr;
    quit_ = false;
    int lineNumber = 0;
    for (std::string text; std::getline(in, text);) {
        // Blank lines count too, so messages give the line number an editor shows.
        ++lineNumber;
        Command command;
        bool empty = false;
        if (!parseLine(text, lineNumber, command, empty, error)) {
            return false;
        }
        if (!empty) {
            commands_.push_back(command);
        }
    }
    return true;
}

bool ScriptRunner::loadFile(const std::string& path, std::string& error) {
    if (path == "-") {
        return load(std::cin, error);
    }
    std::ifstream file(path);
    if (!file) {
        error = "cannot open script '" + path + "'";
        return false;
    }
    return load(file, error);
}

// The number of frames a command occupies; 0 sends it to startImmediate(). A wait that rounds to 0
// frames goes there too and does nothing.
int ScriptRunner::framesOf(const Command& c) {
    switch (c.kind) {
        case Kind::Wait:
            return secondsToFrames(c.args[0]);
        case Kind::Tap:
            return 2;
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Cancel:
            return 1;
        case Kind::Drag:
            // At least one move, plus a frame each for down and up: 0.05 s gives 3 + 2 = 5 frames,
            // 0 s gives 1 + 2 = 3.
            return std::max(1, secondsToFrames(c.args[4])) + 2;
        default:
            return 0;
    }
}

// Performs a command that takes no frames. On false, error_ holds the reason together with the
// script line.
bool ScriptRunner::startImmediate(const Command& c, Host& host) {
    std::string where = "script line " + std::to_string(c.line) + ": ";
    std::string problem;
    switch (c.kind) {
        case Kind::Shot:
            if (!host.saveScreenshot(c.file, problem)) {
                error_ = where + "shot failed: " + problem;
                return false;
            }
            return true;
        case Kind::Dump:
            if (!StateDump::instance().writeFile(c.file)) {
                error_ = where + "cannot write dump '" + c.file + "'";
                return false;
            }
            return true;
        case Kind::Background:
            host.enterBackground();
            return true;
        case Kind::Foreground:
            host.enterForeground();
            return true;
        case Kind::Quit:
            // Only sets the flag: the loop in beforeFrame() sees it on its next turn and returns
            // Quit, so later commands do not run.
            quit_ = true;
            return true;
        case Kind::Resize:
            if (!host.resize(static_cast<int>(c.args[0]), static_cast<int>(c.args[1]), problem)) {
                error_ = where + "resize failed: " + problem;
                return false;
            }
            return true;
        default:
            return true;
    }
}

// Injects the touch for one frame of a command, with frame running from 0 to total - 1. A wait
// matches no case, so its frames pass without a touch.
void ScriptRunner::runFrame(const Command& c, int frame, int total) {
    TouchDispatcher& touches = Director::instance().getTouchDispatcher();
    Point p{c.args[0], c.args[1]};
    switch (c.kind) {
        case Kind::Tap:
            if (frame == 0) {
                touches.injectBegan(0, p);
            } else {
                touches.injectEnded(0, p);
            }
            break;
        case Kind::Down:
            touches.injectBegan(c.touchId, p);
            break;
        case Kind::Move:
            touches.injectMoved(c.touchId, p);
            break;
        case Kind::Up:
            touches.injectEnded(c.touchId, p);
            break;
        case Kind::Cancel:
            touches.injectCancelled(c.touchId);
            break;
        case Kind::Drag: {
            Point to{c.args[2], c.args[3]};
            int moves = total - 2;
            if (frame == 0) {
                touches.injectBegan(0, p);
            } else if (frame <= moves) {
                // With 3 moves t is 1/3, 2/3 and 1, so the last move lands on the end point and
                // the up follows there a frame later. framesOf() gives a drag at least 3 frames,
                // so moves is never 0.
                float t = static_cast<float>(frame) / static_cast<float>(moves);
                touches.injectMoved(0, Point{p.x + (to.x - p.x) * t, p.y + (to.y - p.y) * t});
            } else {
                touches.injectEnded(0, to);
            }
            break;
        }
        default:
            break;
    }
}

ScriptRunner::Status ScriptRunner::beforeFrame(Host& host) {
    if (!error_.empty()) {
        return Status::Failed;
    }
    // Runs on through commands that take no frames until one needs a frame or the script ends. For
    // "tap 10 20" followed by "shot a.png", the first call sends the down, the second the up, and
    // the third saves the picture and returns Finished.
    while (true) {
        if (quit_) {
            return Status::Quit;
        }
        if (active_ != nullptr) {
            runFrame(*active_, activeFrame_, activeFrames_);
            if (++activeFrame_ >= activeFrames_) {
                active_ = nullptr;
            }
            return Status::Running;
        }
        if (next_ >= commands_.size()) {
            return Status::Finished;
        }
        const Command& c = commands_[next_++];
        int frames = framesOf(c);
        if (frames > 0) {
            active_ = &c;
            activeFrame_ = 0;
            activeFrames_ = frames;
        } else if (!startImmediate(c, host)) {
            return Status::Failed;
        }
    }
}

bool ScriptRunner::finished() const {
    // Already true once the last frame of the last command is injected, which can be one call
    // before beforeFrame() returns Finished.
    return quit_ || (active_ == nullptr && next_ >= commands_.size());
}

}  // namespace engine
