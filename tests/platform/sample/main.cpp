// The engine sample: a small scene on the window or headless shell.
// Without --resources it draws its pictures into a fresh temporary folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "SampleApp.h"
#include "SampleAssets.h"
#include "engine/platform/sdl/AppShell.h"

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    bool hasResources = false;
    for (int i = 1; i < argc; ++i) {
        hasResources = hasResources || std::string(argv[i]) == "--resources";
    }
    std::string dir;
    std::string option = "--resources";
    if (!hasResources) {
        char pattern[] = "/tmp/engine_sample.XXXXXX";
        if (mkdtemp(pattern) == nullptr || !sample::writeSampleAssets(pattern)) {
            std::fprintf(stderr, "engine_sample: cannot write the sample pictures\n");
            return 1;
        }
        dir = pattern;
        args.push_back(option.data());
        args.push_back(dir.data());
    }
    sample::SampleApp app;
    int status = engine::runApplication(app, static_cast<int>(args.size()), args.data());
    if (!dir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return status;
}
