#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Every harness defines the libFuzzer entry point. Built with clang and
// -fsanitize=fuzzer it is driven by libFuzzer; otherwise ReplayMain.cpp
// feeds it the files of a corpus, so the suite replays the seeds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

inline std::string fuzzText(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}
