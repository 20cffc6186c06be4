#pragma once

#include <string>

// A number as the standard stream prints it by default: at most six
// significant digits, no trailing zeros (0.5 -> "0.5", 1 -> "1").
// Throws BadConversion("stringify(double)") if the stream fails.
std::string stringify(double value);
