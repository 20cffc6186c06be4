/*
 * Writes frame timings as text lines to a file named by an environment variable. Phase timers add
 * their laps to shared totals during a frame, and frame() writes those totals and clears them for
 * the next one. Without an open file the timers skip the clock and the event methods write
 * nothing.
 */
#include "engine/render/FrameTrace.h"

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "engine/platform/AppIdentity.h"
#include "engine/scene/TextureCache.h"

namespace engine {

FrameTrace& FrameTrace::instance() {
    // Never deleted, so it can still be used while other static objects are being destroyed at
    // exit.
    static FrameTrace* trace = new FrameTrace();
    return *trace;
}

FrameTrace::FrameTrace() {
    std::string variable = AppIdentity::current().environmentName("FRAME_TRACE");
    // An unset or empty variable, or a file that cannot be opened, leaves file_ null and tracing
    // off. An existing file is overwritten.
    if (const char* path = std::getenv(variable.c_str()); path != nullptr && *path != 0) {
        file_ = std::fopen(path, "w");
    }
}

double FrameTrace::nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

long FrameTrace::residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The second field of statm is the resident page count. Pages are taken as 4 KiB, so 2500
    // pages give 10000.
    if (!(statm >> pages >> resident)) {
        return 0;
    }
    return resident * 4;
}

// Whether tracing is on is read once here, and the first lap counts from this moment.
FrameTrace::PhaseTimer::PhaseTimer() : on_(FrameTrace::instance().enabled()) {
    last_ = on_ ? nowMs() : 0;
}

void FrameTrace::PhaseTimer::lap(Phase phase) {
    if (!on_) {
        return;
    }
    double now = nowMs();
    FrameTrace::instance().addPhase(phase, now - last_);
    // The next lap starts at the time just read, so consecutive laps leave no gap between them.
    last_ = now;
}

void FrameTrace::addPhase(Phase phase, double ms) {
    // Laps add up, so a phase may be timed in several pieces within a frame.
    phases_[static_cast<int>(phase)] += ms;
}

void FrameTrace::frame(double startMs, double workMs, bool drawn) {
    if (file_ != nullptr && (drawn || workMs >= 1.0)) {
        // The present happens inside the draw phase: drawing is the rest.
        double draw =
            phases_[static_cast<int>(Phase::Draw)] - phases_[static_cast<int>(Phase::Present)];
        // The fixed indices follow the order of Phase, so reordering that enum would change the
        // columns. With 9 ms in Draw and 3 ms in Present, the draw column shows 6.
        std::fprintf(file_, "frame %.3f %.3f %d %.3f %.3f %.3f %.3f\n", startMs, workMs,
                     drawn ? 1 : 0, phases_[0], phases_[1], draw, phases_[3]);
    }
    // Cleared even when no line was written, or the time of skipped idle frames would be added to
    // the next line.
    for (double& phase : phases_) {
        phase = 0;
    }
}

void FrameTrace::presented() {
    if (file_ != nullptr) {
        std::fprintf(file_, "present %.3f\n", nowMs());
        // Flushing here also pushes out the frame lines buffered before it, so a reader sees them
        // while the game runs.
        std::fflush(file_);
    }
}

void FrameTrace::sceneShown(const std::string& name) {
    if (file_ != nullptr) {
        const TextureCache& cache = TextureCache::instance();
        std::fprintf(file_, "scene %.3f %s %ld %zu %zu\n", nowMs(), name.c_str(), residentKiB(),
                     cache.size(), cache.pixelBytes());
        std::fflush(file_);
    }
}

}  // namespace engine
