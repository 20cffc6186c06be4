#pragma once

#include <optional>
#include <string>

// The integer stored as text in one of the game's data files: optional
// surrounding blanks, an optional sign and decimal digits. Anything else, or
// a value that does not fit an int, is not a number (nullopt).
std::optional<int> parsePlistInt(const std::string& text);
