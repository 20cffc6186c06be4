// Start-up benchmark: time from starting the program to its first frame on
// the screen, the game against a bare SDL program that opens the same
// window and renderer and presents once. Both run as fresh processes, in
// alternating runs; medians are reported. Needs a display (an X server with
// OpenGL, e.g. Xvfb +extension GLX).
//
//   startup_bench [--runs N]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BareWindow.h"
#include "BenchProcess.h"

using namespace bench;

namespace {

// Milliseconds from fork to the first "present" in the trace; < 0 on failure.
double firstPresent(const std::vector<std::string>& argv, const std::string& trace) {
    std::remove(trace.c_str());
    double start = nowMs();
    BenchProcess child(argv, {{"SUNNYWARD_FRAME_TRACE", trace}});
    if (child.wait() != 0) {
        return -1;
    }
    for (const TraceEvent& e : readTrace(trace)) {
        if (e.kind == "present") {
            return e.time - start;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--bare-window") {
        return runBareWindow("once", 0);
    }
    int runs = 7;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--runs") {
            runs = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    if (!haveDisplay()) {
        std::fprintf(stderr, "startup_bench: needs a display (DISPLAY is not set)\n");
        return 1;
    }
    std::string dir = scratchDir("startup_bench");
    std::string script = writeFile(dir + "/quit.txt", "wait 0.2\nquit\n");
    std::string trace = dir + "/trace.txt";
    std::vector<std::string> game{gameBinary(), "--script", script};
    std::vector<std::string> bare{"/proc/self/exe", "--bare-window"};
    bare[0] = std::string(argv[0]);
    std::vector<double> engineTimes, bareTimes;
    for (int run = 0; run < runs; ++run) {
        double b = firstPresent(bare, trace);
        double e = firstPresent(game, trace);
        if (b < 0 || e < 0) {
            std::fprintf(stderr, "startup_bench: a run failed (bare %.1f, game %.1f)\n", b, e);
            return 1;
        }
        bareTimes.push_back(b);
        engineTimes.push_back(e);
        std::printf("run %d: game %.1f ms, bare SDL window %.1f ms\n", run + 1, e, b);
    }
    double e = median(engineTimes), b = median(bareTimes);
    std::printf(
        "\nfirst presented frame, median of %d runs: game %.1f ms, bare %.1f ms, "
        "ratio %.2f (goal <= 2)\n",
        runs, e, b, e / b);
    return 0;
}
