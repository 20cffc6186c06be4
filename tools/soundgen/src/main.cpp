// soundgen: synthesises every sound file of Sunnyward into a resource tree.
//
//   soundgen --out <resource root> [--review <dir>] [--stamp <file>]
//            [--jobs <n>] [--only <file.ogg> ...]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "Generator.h"

namespace {

// 2 marks a command line error, apart from the 1 that main returns when generating throws.
int usage() {
    std::fprintf(stderr,
                 "usage: soundgen --out <resource root> [--review <dir>] [--stamp <file>] "
                 "[--jobs <n>] [--only <file.ogg> ...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    soundgen::GeneratorOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch below and ends in usage().
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            options.outRoot = argv[++i];
        } else if (arg == "--review" && hasValue) {
            options.reviewDir = argv[++i];
        } else if (arg == "--stamp" && hasValue) {
            options.stamp = argv[++i];
        } else if (arg == "--jobs" && hasValue) {
            // atoi gives 0 for text that does not start with a number, so the count then becomes
            // 1.
            options.jobs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--only") {
            // Takes names up to the next argument that starts with --, so other options may follow
            // the list; an empty list adds nothing.
            while (i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0)
                options.only.push_back(argv[++i]);
        } else {
            return usage();
        }
    }
    if (options.outRoot.empty())
        return usage();
    try {
        return soundgen::Generator(options).run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
}
