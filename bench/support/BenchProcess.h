#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// A program the benchmark starts and watches: CPU time and memory come from
// /proc, frame times from the frame trace the engine writes when
// SUNNYWARD_FRAME_TRACE names a file.
class BenchProcess {
  public:
    // Starts `argv` with `env` added to this process's environment.
    BenchProcess(const std::vector<std::string>& argv,
                 const std::map<std::string, std::string>& env);
    ~BenchProcess();
    BenchProcess(const BenchProcess&) = delete;
    BenchProcess& operator=(const BenchProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // Exit status (-1 when killed or not started).
    int wait();
    bool running();
    void stop();
    // User + system CPU seconds used so far by the whole process, or by its
    // main thread only (without the sound mixer's and the GL driver's threads).
    double cpuSeconds() const;
    double mainThreadCpuSeconds() const;
    // Resident memory now and its high-water mark, KiB (0 when gone).
    long residentKiB() const;
    long peakResidentKiB() const;

  private:
    long statusField(const std::string& name) const;
    pid_t pid_ = -1;
    int status_ = -1;
    bool reaped_ = false;
};

// One line of a frame trace (see engine/render/FrameTrace.h).
struct TraceEvent {
    std::string kind;  // "frame", "present", "scene"
    double time = 0;   // ms, monotonic clock
    double workMs = 0;
    bool drawn = false;
    // A frame's work split: textures made, update, draw, present (ms).
    double upload = 0, update = 0, draw = 0, present = 0;
    std::string scene;
    long rssKiB = 0;
    long pictures = 0;
    long pictureBytes = 0;
};
std::vector<TraceEvent> readTrace(const std::string& path);

double nowMs();
void sleepMs(double ms);
double median(std::vector<double> values);
// A fresh directory under /tmp for scripts and traces.
std::string scratchDir(const std::string& name);
std::string writeFile(const std::string& path, const std::string& text);
// The game and its options, from the build (SUNNYWARD_BIN) or the environment.
std::string gameBinary();
bool haveDisplay();

}  // namespace bench
