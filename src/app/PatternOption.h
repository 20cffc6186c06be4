#pragma once

#include <optional>
#include <string>

// The game's own option for scripted runs, `--pattern N`: every visit takes
// disease pattern N (0-based) instead of a random one. The engine's shell
// must not see it, so it is taken out of the argument list.
class PatternOption {
  public:
    // Removes `--pattern N` (or `--pattern=N`) from argv, shifting the rest
    // down and lowering argc. Returns false and sets `error` for a missing or
    // bad number; `pattern` is empty when the option is absent.
    static bool extract(int& argc, char** argv, std::optional<int>& pattern, std::string& error);
};
