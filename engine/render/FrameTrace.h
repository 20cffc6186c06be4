#pragma once

#include <cstdio>
#include <string>

namespace engine {

// A record of frames for the benchmarks in bench/, off unless the
// environment variable <NAME>_FRAME_TRACE names a file (<NAME>: the program
// name of the AppIdentity in capitals). One line per
// event, times in milliseconds on the system's monotonic clock (the same
// clock in every process, so a benchmark can compare them with its own):
//   frame <time> <work ms> <drawn 0|1> <upload> <update> <draw> <present>
//                                              each frame that drew or
//                                              worked for a millisecond or more
//                                              (idle frames are left out, so
//                                              tracing a still screen costs
//                                              nothing); then the work split:
//                                              textures made, game update
//                                              (touches, actions, call-backs,
//                                              scene changes), drawing, and
//                                              handing the frame to the window
//   present <time>                             a frame reached the window
//   scene <time> <name> <rss KiB> <pictures> <picture bytes>
//                                              a new scene is running
class FrameTrace {
  public:
    static FrameTrace& instance();
    bool enabled() const { return file_ != nullptr; }

    // Where a frame's time goes (the trailing fields of its line).
    enum class Phase { Upload, Update, Draw, Present, Count };
    void addPhase(Phase phase, double ms);
    // Times consecutive phases of one frame; costs nothing when tracing is off.
    class PhaseTimer {
      public:
        PhaseTimer();
        // The time since the last lap goes to `phase`.
        void lap(Phase phase);

      private:
        bool on_;
        double last_ = 0;
    };

    void frame(double startMs, double workMs, bool drawn);
    void presented();
    void sceneShown(const std::string& name);

    static double nowMs();
    // Resident memory of this process in KiB (0 when it cannot be read).
    static long residentKiB();

  private:
    FrameTrace();
    std::FILE* file_ = nullptr;
    double phases_[static_cast<int>(Phase::Count)] = {};
};

}  // namespace engine
