// Memory benchmark: the game played through N scripted visits (each
// patient in turn: walk in, read the note, leave through the pause menu
// back to the waiting room), in a window when there is a display (or
// headless with --headless). Reports the peak resident memory, the resident
// memory and the pictures held each time the waiting room comes back, and
// the longest frames around every scene change.
//
//   memory_bench [--visits N] [--headless] [--renderer software|opengl]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "BenchProcess.h"

using namespace bench;

namespace {

// Window pixels (480 x 800) of the seven patients in the waiting room, in
// screen-position order.
const int kPatients[7][2] = {{80, 571},  {240, 571}, {400, 571}, {60, 379},
                             {420, 379}, {180, 379}, {300, 379}};

std::string visitScript(int visits) {
    // Splash skipped, home: play, the night story skipped.
    std::string s = "wait 1\ntap 240 400\nwait 8\ntap 240 591\nwait 1\ntap 240 400\nwait 10\n";
    for (int v = 0; v < visits; ++v) {
        const int* p = kPatients[v % 7];
        s += "tap " + std::to_string(p[0]) + " " + std::to_string(p[1]) + "\n";
        // Walk to the room, the walk-in, the note; put it away, pause, leave.
        s += "wait 15.3\ntap 240 400\nwait 2\ntap 46 46\nwait 0.5\ntap 110 267\nwait 1.5\n";
    }
    return s + "wait 1\nquit\n";
}

// The longest frame from half a second before a scene shows (the frame that
// builds it) to one and a half seconds after, counted in frames so that a
// headless run, faster than real time, is judged the same way.
void reportFrames(const std::vector<TraceEvent>& trace) {
    std::vector<size_t> frames;  // indexes of the frame events
    for (size_t i = 0; i < trace.size(); ++i) {
        if (trace[i].kind == "frame") {
            frames.push_back(i);
        }
    }
    std::map<std::string, std::vector<double>> byScene;
    std::map<std::string, const TraceEvent*> worstOf;
    double longest = 0;
    for (size_t f : frames) {
        longest = std::max(longest, trace[f].workMs);
    }
    for (size_t i = 0; i < trace.size(); ++i) {
        if (trace[i].kind != "scene") {
            continue;
        }
        size_t at = std::lower_bound(frames.begin(), frames.end(), i) - frames.begin();
        size_t from = at >= 30 ? at - 30 : 0;
        size_t to = std::min(frames.size(), at + 90);
        double worst = 0;
        const TraceEvent* worstFrame = nullptr;
        for (size_t k = from; k < to; ++k) {
            if (trace[frames[k]].workMs > worst) {
                worst = trace[frames[k]].workMs;
                worstFrame = &trace[frames[k]];
            }
        }
        byScene[trace[i].scene].push_back(worst);
        const TraceEvent*& kept = worstOf[trace[i].scene];
        if (worstFrame != nullptr && (kept == nullptr || worstFrame->workMs > kept->workMs)) {
            kept = worstFrame;
        }
    }
    std::printf("\nlongest frame (work ms) around each scene change; budget 16.7, goal <= 33.3\n");
    for (auto& [name, worst] : byScene) {
        std::printf("  %-24s %3zu times: worst %6.1f ms, median %6.1f ms\n", name.c_str(),
                    worst.size(), *std::max_element(worst.begin(), worst.end()), median(worst));
        if (const TraceEvent* w = worstOf[name]) {
            std::printf(
                "  %-24s worst split: textures %.1f, update %.1f, draw %.1f, present %.1f\n", "",
                w->upload, w->update, w->draw, w->present);
        }
    }
    std::printf("  longest frame of the whole run: %.1f ms\n", longest);
}

}  // namespace

int main(int argc, char** argv) {
    int visits = 50;
    bool headless = !haveDisplay();
    std::string renderer;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--visits" && i + 1 < argc) {
            visits = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--renderer" && i + 1 < argc) {
            renderer = argv[++i];
        }
    }
    std::string dir = scratchDir("memory_bench");
    std::string script = writeFile(dir + "/visits.txt", visitScript(visits));
    std::string trace = dir + "/trace.txt";
    std::vector<std::string> args{gameBinary(), "--seed", "1", "--script", script};
    if (headless) {
        args.insert(args.begin() + 1, "--headless");
    }
    if (!renderer.empty()) {
        args.insert(args.begin() + 1, {"--renderer", renderer});
    }
    std::printf("%d visits, %s%s\n", visits, headless ? "headless" : "in a window",
                renderer.empty() ? "" : (", " + renderer + " renderer").c_str());
    BenchProcess game(args, {{"SUNNYWARD_FRAME_TRACE", trace}});
    long peak = 0;
    while (game.running()) {
        peak = std::max(peak, game.peakResidentKiB());
        sleepMs(50);
    }
    if (game.wait() != 0) {
        std::fprintf(stderr, "memory_bench: the run failed\n");
        return 1;
    }
    std::vector<TraceEvent> events = readTrace(trace);
    std::vector<TraceEvent> rooms;  // the waiting room: before visit 1, after each visit
    for (const TraceEvent& e : events) {
        if (e.kind == "scene" && e.scene == "CharacterSelectedScene") {
            rooms.push_back(e);
        }
    }
    std::printf("peak resident memory: %.1f MiB (goal <= 150 MB)\n", peak / 1024.0);
    std::printf("\n%-22s %12s %10s %14s\n", "waiting room", "resident MiB", "pictures",
                "picture MiB");
    for (size_t k = 0; k < rooms.size(); ++k) {
        if (k <= 2 || k == 7 || k == 8 || k + 1 >= rooms.size() || k % 10 == 0) {
            std::printf("%-22s %12.1f %10ld %14.1f\n",
                        k == 0 ? "before visit 1" : ("after visit " + std::to_string(k)).c_str(),
                        rooms[k].rssKiB / 1024.0, rooms[k].pictures,
                        rooms[k].pictureBytes / 1048576.0);
        }
    }
    auto at = [&](size_t k) { return rooms[std::min(k, rooms.size() - 1)].rssKiB / 1024.0; };
    size_t last = rooms.size() - 1;
    if (last >= 1) {
        std::printf("growth from visit 1 to visit %zu: %+.1f MiB (goal <= 5 MB)\n", last,
                    at(last) - at(1));
    }
    if (last >= 8) {
        std::printf("growth from visit 7 to visit %zu: %+.1f MiB (goal <= 2 MB)\n", last,
                    at(last) - at(7));
    }
    reportFrames(events);
    return 0;
}
