#include "engine/render/FrameTrace.h"

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "engine/platform/AppIdentity.h"
#include "engine/scene/TextureCache.h"

namespace engine {

FrameTrace& FrameTrace::instance() {
    static FrameTrace* trace = new FrameTrace();
    return *trace;
}

FrameTrace::FrameTrace() {
    std::string variable = AppIdentity::current().environmentName("FRAME_TRACE");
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
    if (!(statm >> pages >> resident)) {
        return 0;
    }
    return resident * 4;
}

void FrameTrace::frame(double startMs, double workMs, bool drawn) {
    if (file_ != nullptr && (drawn || workMs >= 1.0)) {
        std::fprintf(file_, "frame %.3f %.3f %d\n", startMs, workMs, drawn ? 1 : 0);
    }
}

void FrameTrace::presented() {
    if (file_ != nullptr) {
        std::fprintf(file_, "present %.3f\n", nowMs());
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
