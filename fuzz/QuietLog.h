#pragma once

#include "engine/platform/Log.h"

// The readers log every problem they find; a fuzzer finds millions.
inline void silenceLog() {
    static const bool done = [] {
        engine::Log::setSink([](engine::Log::Priority, const std::string&, const std::string&) {});
        return true;
    }();
    (void)done;
}
