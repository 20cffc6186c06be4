// The script runner: parsing, and how commands turn into frames, touches
// and host calls.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PlatformFixture.h"
#include "TouchRecorder.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

struct BadLine {
    std::string text;
    const char* message;
};

TEST(ScriptRunnerParse, BadLinesNameTheLineAndTheProblem) {
    // Lines with a NUL are built with an explicit length, since a plain literal would end at the
    // NUL: "ta\0p 1 2" is 8 bytes. In the messages, control bytes and bytes that are not valid
    // UTF-8 appear as \xNN and a backslash is doubled, while the valid three-byte character
    // \xe3\x81\x82 stays as it is.
    const BadLine cases[] = {
        {"tapp 1 2", "unknown command 'tapp'"},
        {"tap 1", "'tap' takes 2 argument(s), got 1"},
        {"tap 1 2 3", "'tap' takes 2 argument(s), got 3"},
        {"wait soon", "'soon' is not a number"},
        {"wait -1", "a time cannot be negative"},
        {"drag 0 0 1 1 -2", "a time cannot be negative"},
        {"drag 0 0 1 1", "'drag' takes 5 argument(s), got 4"},
        {"down 1 2 -3", "'-3' is not a touch id (0..1000)"},
        {"move 1 2 1.5", "'1.5' is not a touch id (0..1000)"},
        {"up 1 2 3 4", "'up' takes 2 or 3 argument(s), got 4"},
        {"cancel 1 2", "'cancel' takes 0 or 1 argument(s), got 2"},
        {"shot", "'shot' takes 1 argument(s), got 0"},
        {"dump a.json b.json", "'dump' takes 1 argument(s), got 2"},
        {"quit now", "'quit' takes 0 argument(s), got 1"},
        {"wait nan", "'nan' is not a number"},
        {"wait 40000000", "a time of 40000000 s is too long (at most 35791395 s)"},
        {"drag 0 0 1 1 1e9", "a time of 1e9 s is too long (at most 35791395 s)"},
        {std::string("ta\0p 1 2", 8), "unknown command 'ta\\x00p'"},
        {"wait 1\x01", "'1\\x01' is not a number"},
        {"tap \xff\xfe 2", "'\\xff\\xfe' is not a number"},
        {"wait \xe3\x81\x82\\", "'\xe3\x81\x82\\\\' is not a number"},
        {std::string("shot a\0b.png", 12), "file name 'a\\x00b.png' holds a NUL byte"},
        {"resize 480", "'resize' takes 2 argument(s), got 1"},
        {"resize 0 640", "a window size is whole pixels from 1 to 8192"},
        {"resize 480.5 640", "a window size is whole pixels from 1 to 8192"},
        {"resize 480 9000", "a window size is whole pixels from 1 to 8192"},
        {"resize -480 640", "a window size is whole pixels from 1 to 8192"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream script("wait 1\n# fine so far\n" + c.text + "\n");
        ScriptRunner runner;
        std::string error;
        EXPECT_FALSE(runner.load(script, error));
        EXPECT_EQ(error, std::string("script line 3: ") + c.message);
    }
}

TEST(ScriptRunnerParse, CommentsBlankLinesAndSpacingAreIgnored) {
    std::istringstream script(
        "# a scripted run\n\n   wait 0.5   # half a second\n\ttap 10 20\ncancel\nup 1 2 7\n"
        "shot out.png\nbackground\nforeground\n");
    ScriptRunner runner;
    std::string error;
    ASSERT_TRUE(runner.load(script, error)) << error;
    // Nine lines give seven commands, as the comment and the blank line yield none.
    ASSERT_EQ(runner.commands().size(), 7u);
    EXPECT_EQ(runner.commands()[0].kind, ScriptRunner::Kind::Wait);
    EXPECT_FLOAT_EQ(runner.commands()[0].args[0], 0.5f);
    EXPECT_EQ(runner.commands()[0].line, 3);
    // A cancel without an id means touch 0, while the up below names touch 7 as its third
    // argument.
    EXPECT_EQ(runner.commands()[2].touchId, 0);
    EXPECT_EQ(runner.commands()[3].touchId, 7);
    EXPECT_EQ(runner.commands()[4].file, "out.png");
}

TEST(ScriptRunnerParse, AMissingFileIsAClearError) {
    ScriptRunner runner;
    std::string error;
    EXPECT_FALSE(runner.loadFile("/nonexistent/run.txt", error));
    // No line has been read yet, so this error names the path and has no "script line" prefix.
    EXPECT_EQ(error, "cannot open script '/nonexistent/run.txt'");
}

// Stands in for the shell. It notes each call in order, and two arguments make it refuse: the file
// fail.png and the width 1.
class FakeHost : public ScriptRunner::Host {
  public:
    bool saveScreenshot(const std::string& file, std::string& error) override {
        calls.push_back("shot " + file);
        // The error text is set on success too, so a runner that judged by the text instead of the
        // returned bool would fail every shot.
        error = "disk full";
        return file != "fail.png";
    }
    void enterBackground() override { calls.push_back("background"); }
    void enterForeground() override { calls.push_back("foreground"); }
    bool resize(int width, int height, std::string& error) override {
        calls.push_back("resize " + std::to_string(width) + "x" + std::to_string(height));
        error = "no window";
        return width != 1;
    }
    std::vector<std::string> calls;
};

// Runs scripts against a real Director whose scene holds a layer that records touches, with the
// fake host taking the other calls.
class ScriptRunnerRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // The Director is shared by the whole process. Without this reset, the frame numbers and
        // the total time checked below would carry on from an earlier test.
        Director::instance().reset();
        Scene* scene = Scene::create();
        layer_ = platformtest::TouchRecorder::create();
        scene->addChild(layer_);
        Director::instance().runWithScene(scene);
    }
    void TearDown() override { Director::instance().reset(); }
    // Plays a script to its end and returns the status that ended it. The runner is asked before
    // each frame, and a frame runs only on Running, so Finished, Quit and Failed add no frame of
    // their own.
    ScriptRunner::Status run(const std::string& text) {
        std::istringstream in(text);
        std::string error;
        EXPECT_TRUE(runner_.load(in, error)) << error;
        // A test may call run more than once, so the count starts again for each script.
        frames_ = 0;
        ScriptRunner::Status status;
        while ((status = runner_.beforeFrame(host_)) == ScriptRunner::Status::Running) {
            Director::instance().mainLoop(ScriptRunner::kFrameSeconds, false);
            ++frames_;
        }
        return status;
    }

    platformtest::TouchRecorder* layer_ = nullptr;
    ScriptRunner runner_;
    FakeHost host_;
    int frames_ = 0;
};

TEST_F(ScriptRunnerRun, WaitAdvancesWholeFrames) {
    EXPECT_EQ(run("wait 1\nwait 0.5\nwait 0.004\nwait 0.01\n"), ScriptRunner::Status::Finished);
    // A wait is rounded to the nearest frame at 60 a second: 0.004 s is 0.24 of a frame and gives
    // none, 0.01 s is 0.6 and gives one.
    EXPECT_EQ(frames_, 60 + 30 + 0 + 1);
    EXPECT_NEAR(Director::instance().getTotalTime(), 91.0 / 60, 1e-4);
}

TEST_F(ScriptRunnerRun, TouchCommandsEachGetFramesOfTheirOwn) {
    EXPECT_EQ(run("tap 10 20\nwait 0.5\ndown 5 6 2\nmove 7 8 2\nup 9 10 2\n"
                  "drag 0 100 60 100 0.1\n"),
              ScriptRunner::Status::Finished);
    const std::vector<platformtest::TouchPhase>& p = layer_->phases;
    // The tap records 2 phases, down, move and up 3, and the drag 8: one began, six moved and one
    // ended.
    ASSERT_EQ(p.size(), 2u + 3u + 8u);
    EXPECT_EQ(p[0].what, "began");
    EXPECT_EQ(p[0].frame, 1u);
    EXPECT_EQ(p[0].px, Point(10, 20));
    EXPECT_EQ(p[1].what, "ended");
    EXPECT_EQ(p[1].frame, 2u);
    EXPECT_EQ(p[2].what, "began");
    EXPECT_EQ(p[2].id, 2);
    // The tap took frames 1 and 2 and the wait frames 3 to 32, so this touch starts in frame 33.
    EXPECT_EQ(p[2].frame, 33u);
    EXPECT_EQ(p[3].what, "moved");
    EXPECT_EQ(p[3].px, Point(7, 8));
    EXPECT_EQ(p[4].what, "ended");
    EXPECT_EQ(p[4].frame, 35u);
    // drag: down, one move a frame along the line for 0.1 s (6 frames), up
    EXPECT_EQ(p[5].what, "began");
    EXPECT_EQ(p[5].px, Point(0, 100));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(p[5 + k].what, "moved");
        // The line runs from x 0 to 60 in six moves, so move k is at 10 * k. The sixth is already
        // at the end point, where the touch is then lifted.
        EXPECT_NEAR(p[5 + k].px.x, 10.0f * k, 1e-4f);
        EXPECT_EQ(p[5 + k].frame, 36u + k);
    }
    EXPECT_EQ(p[12].what, "ended");
    EXPECT_EQ(p[12].px, Point(60, 100));
    EXPECT_EQ(frames_, 2 + 30 + 3 + 8);
}

TEST_F(ScriptRunnerRun, CancelEndsATouchWithoutAnUp) {
    run("down 50 50 4\ncancel 4\n");
    // Just began and cancelled are recorded, with no ended phase between or after them.
    ASSERT_EQ(layer_->phases.size(), 2u);
    EXPECT_EQ(layer_->phases[1].what, "cancelled");
    EXPECT_EQ(layer_->phases[1].id, 4);
}

TEST_F(ScriptRunnerRun, HostCallsHappenBetweenFramesInScriptOrder) {
    EXPECT_EQ(run("shot a.png\nwait 0.1\nbackground\nforeground\nresize 480 640\nshot b.png\n"),
              ScriptRunner::Status::Finished);
    std::vector<std::string> expected = {"shot a.png", "background", "foreground", "resize 480x640",
                                         "shot b.png"};
    EXPECT_EQ(host_.calls, expected);
    // Only the wait costs frames, 0.1 s * 60 = 6. Shots, background changes and resizes add none.
    EXPECT_EQ(frames_, 6);
}

TEST_F(ScriptRunnerRun, QuitStopsTheScript) {
    EXPECT_EQ(run("wait 0.1\nquit\nwait 10\nshot never.png\n"), ScriptRunner::Status::Quit);
    // Six frames are those of the first wait. The 10 s after quit would have added 600.
    EXPECT_EQ(frames_, 6);
    EXPECT_TRUE(host_.calls.empty());
}

TEST_F(ScriptRunnerRun, AFailedShotFailsTheRunNamingItsLine) {
    EXPECT_EQ(run("wait 0.1\nshot fail.png\nwait 1\n"), ScriptRunner::Status::Failed);
    // The message joins the line number, the command and the host's own error text.
    EXPECT_EQ(runner_.error(), "script line 2: shot failed: disk full");
    EXPECT_EQ(frames_, 6);
}

TEST_F(ScriptRunnerRun, AResizeTheHostRefusesFailsTheRunNamingItsLine) {
    // A width of 1 is within the parser's range of 1 to 8192, so the script loads and the refusal
    // comes from the host while it runs.
    EXPECT_EQ(run("wait 0.1\nresize 1 640\nwait 1\n"), ScriptRunner::Status::Failed);
    EXPECT_EQ(runner_.error(), "script line 2: resize failed: no window");
    EXPECT_EQ(frames_, 6);
}

TEST_F(ScriptRunnerRun, DumpWritesTheStateDump) {
    platformtest::TempDir dir;
    std::string path = dir.file("state.json");
    EXPECT_EQ(run("wait 0.5\ndump " + path + "\n"), ScriptRunner::Status::Finished);
    std::ifstream in(path);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // This looks for a piece of text, so a time with further digits after 0.5 passes as well.
    EXPECT_NE(text.find("\"time\": 0.5"), std::string::npos) << text.substr(0, 200);
    EXPECT_EQ(run("dump /nonexistent/dir/state.json\n"), ScriptRunner::Status::Failed);
    EXPECT_EQ(runner_.error(), "script line 1: cannot write dump '/nonexistent/dir/state.json'");
}

}  // namespace
