/*
 * Starts a child program with fork and exec, tracks it until it is reaped, and reads its CPU time
 * and memory from /proc. The exit status is collected once, by wait() or running(), and kept,
 * since a reaped pid can't be waited for again. Free functions beside it parse the frame trace,
 * read the clock, take medians and prepare scratch files.
 */
#include "BenchProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace bench {

BenchProcess::BenchProcess(const std::vector<std::string>& argv,
                           const std::map<std::string, std::string>& env) {
    pid_ = fork();
    // The parent leaves here, also when fork failed and gave -1, which started() reports as false.
    if (pid_ != 0) {
        return;
    }
    for (const auto& [key, value] : env) {
        setenv(key.c_str(), value.c_str(), 1);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) {
        // The pointers refer to the strings in `argv`, which outlive the exec; the list must end
        // with a null pointer.
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    // No PATH search is made, so args[0] has to be a path. execv returns only on failure, and
    // _exit then ends the child without running the parent's exit handlers or flushing its copied
    // buffers.
    execv(args[0], args.data());
    _exit(127);
}

BenchProcess::~BenchProcess() {
    // Keeps a child from outliving its object or staying a zombie.
    if (started() && !reaped_) {
        stop();
    }
}

int BenchProcess::wait() {
    if (!started()) {
        return -1;
    }
    if (!reaped_) {
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return status_;
}

bool BenchProcess::running() {
    if (!started() || reaped_) {
        return false;
    }
    int status = 0;
    // With WNOHANG the result is 0 while the child runs; its pid means it has ended and is now
    // reaped, so the status must be saved here.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        reaped_ = true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return false;
    }
    return true;
}

void BenchProcess::stop() {
    // A reaped pid may belong to another process by now, so the signal goes out only after this
    // check. wait() then blocks until the child has ended.
    if (running()) {
        kill(pid_, SIGTERM);
    }
    wait();
}

namespace {

double cpuOf(const std::string& statPath) {
    std::ifstream in(statPath);
    std::string line;
    if (!std::getline(in, line)) {
        return 0;
    }
    // Fields after the command name, which is in parentheses.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    double utime = 0, stime = 0;
    // Counting starts at 3 because the pid and the command name are already cut off; fields 14 and
    // 15 are user and system time in clock ticks.
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) {
            utime = std::atof(field.c_str());
        } else if (i == 15) {
            stime = std::atof(field.c_str());
        }
    }
    // At 100 ticks a second, 250 + 50 ticks make 3 seconds.
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

double BenchProcess::cpuSeconds() const {
    return cpuOf("/proc/" + std::to_string(pid_) + "/stat");
}

double BenchProcess::mainThreadCpuSeconds() const {
    std::string pid = std::to_string(pid_);
    // The main thread's id equals the process id.
    return cpuOf("/proc/" + pid + "/task/" + pid + "/stat");
}

long BenchProcess::statusField(const std::string& name) const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    std::string key;
    long value = 0;
    while (in >> key) {
        if (key == name + ":") {
            in >> value;
            return value;
        }
        // Skips the rest of a line whose key doesn't match.
        std::getline(in, key);
    }
    return 0;
}

long BenchProcess::residentKiB() const {
    return statusField("VmRSS");
}

long BenchProcess::peakResidentKiB() const {
    return statusField("VmHWM");
}

std::vector<TraceEvent> readTrace(const std::string& path) {
    std::vector<TraceEvent> events;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        TraceEvent e;
        fields >> e.kind >> e.time;
        if (e.kind == "frame") {
            int drawn = 0;
            fields >> e.workMs >> drawn;
            e.drawn = drawn != 0;
            fields >> e.upload >> e.update >> e.draw >> e.present;
        } else if (e.kind == "scene") {
            fields >> e.scene >> e.rssKiB >> e.pictures >> e.pictureBytes;
        }
        events.push_back(e);
    }
    return events;
}

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void sleepMs(double ms) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    // An even count averages the middle two: 1, 2, 4, 9 gives 3.
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string scratchDir(const std::string& name) {
    std::string pattern = "/tmp/" + name + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    // mkdtemp writes the name it chose over the X characters, hence the writable, null-terminated
    // buffer.
    const char* made = mkdtemp(buffer.data());
    return made != nullptr ? std::string(made) : std::string("/tmp");
}

std::string writeFile(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(path) << text;
    return path;
}

std::string gameBinary() {
    const char* fromEnv = std::getenv("SUNNYWARD_BIN");
    return fromEnv != nullptr ? fromEnv : SUNNYWARD_BIN;
}

bool haveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != 0;
}

}  // namespace bench
