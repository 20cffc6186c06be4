// Idle benchmark: CPU used by the game on a still screen (the home screen
// after its opening, the waiting room) over 10 s, against a bare SDL program
// with the same window that presents nothing new (polls events at 60 Hz and
// sleeps), and one that clears and presents 60 times a second. Needs a
// display.
//
//   idle_bench [--seconds S] [--settle S]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BareWindow.h"
#include "BenchProcess.h"

using namespace bench;

namespace {

struct Screen {
    const char* name;
    const char* scene;  // running scene once the screen is up
    const char* script;
};

// Window pixels of a 480 x 800 window; the splash is skipped with a tap.
const Screen kScreens[] = {
    {"home screen", "HomeScene", "wait 1\ntap 240 400\nwait 600\nquit\n"},
    {"waiting room", "CharacterSelectedScene",
     "wait 1\ntap 240 400\nwait 8\ntap 240 591\nwait 1\ntap 240 400\nwait 600\nquit\n"},
};

struct Idle {
    double cpuPercent = 0;   // whole process
    double mainPercent = 0;  // its main thread
    double presentsPerSecond = 0;
};

int presentsBetween(const std::string& trace, double from, double to) {
    int n = 0;
    for (const TraceEvent& e : readTrace(trace)) {
        n += e.kind == "present" && e.time >= from && e.time < to ? 1 : 0;
    }
    return n;
}

// Waits until `scene` runs (by the trace), then `settle` seconds more.
bool waitForScene(BenchProcess& child, const std::string& trace, const std::string& scene,
                  double settle) {
    double deadline = nowMs() + 60000;
    while (nowMs() < deadline && child.running()) {
        for (const TraceEvent& e : readTrace(trace)) {
            if (e.kind == "scene" && e.scene == scene) {
                sleepMs(settle * 1000);
                return true;
            }
        }
        sleepMs(100);
    }
    return false;
}

Idle measure(BenchProcess& child, const std::string& trace, double seconds) {
    double cpu0 = child.cpuSeconds();
    double main0 = child.mainThreadCpuSeconds();
    double t0 = nowMs();
    sleepMs(seconds * 1000);
    double cpu1 = child.cpuSeconds();
    double main1 = child.mainThreadCpuSeconds();
    double t1 = nowMs();
    Idle idle;
    idle.cpuPercent = (cpu1 - cpu0) / ((t1 - t0) / 1000) * 100;
    idle.mainPercent = (main1 - main0) / ((t1 - t0) / 1000) * 100;
    idle.presentsPerSecond = presentsBetween(trace, t0, t1) / ((t1 - t0) / 1000);
    return idle;
}

Idle bare(const std::string& self, const std::string& mode, const std::string& trace,
          double seconds) {
    BenchProcess child({self, "--bare", mode, std::to_string(seconds + 2)},
                       {{"SUNNYWARD_FRAME_TRACE", trace}});
    sleepMs(1000);
    Idle idle = measure(child, trace, seconds);
    child.wait();
    return idle;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--bare") {
        return runBareWindow(argv[2], std::atof(argv[3]));
    }
    double seconds = 10;
    double settle = 4;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--seconds") {
            seconds = std::atof(argv[i + 1]);
        } else if (std::string(argv[i]) == "--settle") {
            settle = std::atof(argv[i + 1]);
        }
    }
    if (!haveDisplay()) {
        std::fprintf(stderr, "idle_bench: needs a display (DISPLAY is not set)\n");
        return 1;
    }
    std::string dir = scratchDir("idle_bench");
    std::string trace = dir + "/trace.txt";
    Idle still = bare(argv[0], "still", trace, seconds);
    Idle redraw = bare(argv[0], "redraw", trace, seconds);
    std::printf("%-28s %12s %14s %12s\n", "", "process CPU%", "main thread %", "presents/s");
    std::printf("%-28s %12.2f %14.2f %12s\n", "bare SDL, presents nothing", still.cpuPercent,
                still.mainPercent, "0");
    std::printf("%-28s %12.2f %14.2f %12s\n", "bare SDL, clear + present", redraw.cpuPercent,
                redraw.mainPercent, "60");
    for (const Screen& screen : kScreens) {
        std::string script = writeFile(dir + "/script.txt", screen.script);
        std::remove(trace.c_str());
        BenchProcess game({gameBinary(), "--seed", "1", "--script", script},
                          {{"SUNNYWARD_FRAME_TRACE", trace}});
        if (!waitForScene(game, trace, screen.scene, settle)) {
            std::fprintf(stderr, "idle_bench: the %s never came up\n", screen.name);
            return 1;
        }
        Idle idle = measure(game, trace, seconds);
        game.stop();
        std::printf("%-28s %12.2f %14.2f %12.1f   main thread %.2f x bare still (goal <= 1.2)\n",
                    screen.name, idle.cpuPercent, idle.mainPercent, idle.presentsPerSecond,
                    idle.mainPercent / still.mainPercent);
    }
    return 0;
}
