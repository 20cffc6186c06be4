// Scripted headless runs of the engine sample through the same entry point
// the game uses: exit codes, screenshots and the dump they write.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "PlatformFixture.h"
#include "SampleApp.h"
#include "SampleAssets.h"
#include "engine/platform/sdl/AppShell.h"

using nlohmann::json;
using platformtest::TempDir;

namespace {

// Plays short scripts through engine::runApplication and checks what a run leaves behind: its exit
// status, PNG shots and JSON dumps. Each test hands script text to run, which starts a new
// SampleApp, and then reads the results back with shot and readJson. The assets live in one
// temporary directory; the script and the files read back live in another, where the readers look
// them up by bare name. If the assets cannot be written, SetUp fails and the test body is skipped.
class HeadlessRunTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(sample::writeSampleAssets(assets_.path())); }

    int run(const std::string& script, std::vector<std::string> extra = {}) {
        std::string path = out_.file("run.txt");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the application opens it.
        std::ofstream(path) << script;
        std::vector<std::string> args = {"engine_sample", "--headless",   "--script", path,
                                         "--resources",   assets_.path(), "--seed",   "7"};
        // Extra options come after the defaults, so a test can name one a second time; the exit
        // status test does so with --resources and expects the later path to count.
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& a : args) {
            // argv holds pointers into the strings of args, so args must not change once this loop
            // has started.
            argv.push_back(a.data());
        }
        sample::SampleApp app;
        return engine::runApplication(app, static_cast<int>(argv.size()), argv.data());
    }
    json readJson(const std::string& name) {
        std::ifstream in(out_.file(name));
        return json::parse(in);
    }
    // Width and height of a PNG written by a run, and the share of its pixels near a colour.
    struct Shot {
        int width = 0, height = 0;
        double white = 0;
    };
    Shot shot(const std::string& name) {
        Shot s;
        SDL_Surface* loaded = IMG_Load(out_.file(name).c_str());
        // A missing or unreadable picture gives a Shot of width 0, which is how a test sees that a
        // shot was never written.
        if (loaded == nullptr) {
            return s;
        }
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        s.width = rgb->w;
        s.height = rgb->h;
        size_t white = 0;
        for (int y = 0; y < rgb->h; ++y) {
            auto* row = static_cast<uint8_t*>(rgb->pixels) + y * rgb->pitch;
            for (int x = 0; x < rgb->w; ++x) {
                white += row[x * 3] > 250 && row[x * 3 + 1] > 250 && row[x * 3 + 2] > 250;
            }
        }
        s.white = static_cast<double>(white) / (rgb->w * rgb->h);
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(loaded);
        return s;
    }
    // Searches depth first and returns the first node with this picture whose scaleX is within
    // 0.001 of scale, or null. The result points into the json passed in, so that document must
    // outlive it.
    static const json* findPicture(const json& node, const std::string& picture, double scale) {
        if (node.value("picture", "") == picture &&
            std::abs(node["scaleX"].get<double>() - scale) < 1e-3) {
            return &node;
        }
        for (const json& child : node["children"]) {
            if (const json* hit = findPicture(child, picture, scale)) {
                return hit;
            }
        }
        return nullptr;
    }

    TempDir assets_;
    TempDir out_;
};

TEST_F(HeadlessRunTest, ScriptWritesScreenshotsAndDumps) {
    std::string d = out_.path() + "/";
    // The shot 0.49 s after the last tap is expected to catch the fade almost fully white. The
    // final shot follows quit, so its file must not appear.
    int status = run("wait 1\nshot " + d + "first.png\n" +
                     "tap 240 700   # the box hops to the tap\n"
                     "wait 0.5\ndump " +
                     d + "tap.json\n" + "drag 80 630 250 400 0.5\nshot " + d + "drag.png\n" +
                     "tap 430 750   # next: fade through white\n"
                     "wait 0.49\nshot " +
                     d + "fade.png\n" + "wait 1\ndump " + d + "second.json\nquit\nshot " + d +
                     "never.png\n");
    ASSERT_EQ(status, 0);
    Shot first = shot("first.png");
    EXPECT_EQ(first.width, 480);
    EXPECT_EQ(first.height, 800);
    EXPECT_LT(first.white, 0.2);
    EXPECT_GT(shot("fade.png").white, 0.98);
    EXPECT_EQ(shot("never.png").width, 0);

    json tap = readJson("tap.json");
    // The two waits give 1.5 s and two frames of 1/60 s come on top, about 1.5333 s in all.
    EXPECT_NEAR(tap["time"].get<double>(), 1.0 + 2.0 / 60 + 0.5, 1e-4);
    EXPECT_EQ(tap["running"], "SampleScene");
    const json* hopper = findPicture(tap["tree"], "box.png", 0.6);
    ASSERT_NE(hopper, nullptr);
    EXPECT_NEAR((*hopper)["x"].get<double>(), 240, 0.01);
    // Script coordinates run down from the top, node positions up from the bottom: the tap at y
    // 700 in an 800 high window is y 100 here.
    EXPECT_NEAR((*hopper)["y"].get<double>(), 100, 0.01);
    const json& audio = tap["audio"];
    EXPECT_EQ(audio["music"]["file"], "hum.wav");
    EXPECT_EQ(audio["music"]["state"], "playing");
    EXPECT_EQ(audio["music"]["loop"], true);
    bool played = false;
    bool finished = false;
    for (const json& e : audio["log"]) {
        played = played || (e["action"] == "playEffect" && e["file"] == "pop.wav");
        finished = finished || (e["action"] == "effectFinished" && e["file"] == "pop.wav");
    }
    EXPECT_TRUE(played);
    EXPECT_TRUE(finished) << "a 0.15 s sound is over 0.5 s later";

    json second = readJson("second.json");
    EXPECT_EQ(second["running"], "SampleScene");
    EXPECT_EQ(second["tree"]["children"][0]["type"], "SampleLayer");
}

TEST_F(HeadlessRunTest, OtherWindowSizesKeepTheDesignWidth) {
    std::string d = out_.path() + "/";
    ASSERT_EQ(
        run("wait 0.1\nshot " + d + "big.png\ndump " + d + "big.json\n", {"--size", "720x1280"}),
        0);
    Shot big = shot("big.png");
    EXPECT_EQ(big.width, 720);
    EXPECT_EQ(big.height, 1280);
    json dump = readJson("big.json");
    const json& layer = dump["tree"]["children"][0];
    EXPECT_EQ(layer["width"], 480.0);
    EXPECT_EQ(layer["height"], 854.0);  // 1280 / 1.5, rounded up
}

// A script's resize pretends a window of that size: a few frames later the
// game is laid out for its shape and drawn into the fixed output, fitted.
TEST_F(HeadlessRunTest, AResizeLaysTheGameOutForTheNewShapeOnceItSettles) {
    // The shot has the size of the fitted picture, without bars. A 480x1120 layout scaled by 800 /
    // 1120 to fit the 480x800 output is 342.86 wide, rounded to 343.
    struct Case {
        const char* script;
        int shotWidth, shotHeight;
        double layerHeight;
    } cases[] = {
        {"resize 480 640\nwait 0.05", 480, 800, 800},  // not settled yet
        {"resize 480 640\nwait 0.2", 480, 640, 640},
        {"resize 480 1120\nwait 0.2", 343, 800, 1120},
        {"resize 1024 768\nwait 0.2", 480, 640, 640},  // wider than 3:4: 3:4
        {"resize 960 1600\nwait 0.2", 480, 800, 800},  // the same shape, larger
        {"resize 480 640\nwait 0.2\nresize 480 800\nwait 0.2", 480, 800, 800},
    };
    std::string d = out_.path() + "/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Every case writes the same two files, so a failed run ends the test here, before results
        // left by an earlier case are read.
        ASSERT_EQ(run(std::string(c.script) + "\nshot " + d + "r.png\ndump " + d + "r.json\n"), 0);
        Shot picture = shot("r.png");
        EXPECT_EQ(picture.width, c.shotWidth);
        EXPECT_EQ(picture.height, c.shotHeight);
        json dump = readJson("r.json");
        const json& layer = dump["tree"]["children"][0];
        EXPECT_EQ(layer["width"], 480.0);
        EXPECT_EQ(layer["height"], c.layerHeight);
    }
}

TEST_F(HeadlessRunTest, ExitStatusTellsWhatWentWrong) {
    // Status 2 stands for input that cannot be understood, 1 for well-formed input that fails when
    // it is carried out.
    EXPECT_EQ(run("wait 0.1\nfly away\n"), 2);           // bad script line
    EXPECT_EQ(run("wait 0.1\n", {"--size", "big"}), 2);  // bad option
    EXPECT_EQ(run("shot /nonexistent/dir/a.png\n"), 1);  // a command failed
    EXPECT_EQ(run("wait 0.1\n", {"--resources", "/nonexistent/res"}), 1);
    EXPECT_EQ(run("wait 0.1\nbackground\nwait 0.1\nforeground\n"), 0);
}

}  // namespace
