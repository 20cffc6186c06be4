#pragma once

// The browser build's C++ library (libc++ 13) lacks the floating-point
// overloads of std::to_chars / std::from_chars; without these a float would
// silently pick the deleted bool overload. The web build includes this
// header in every translation unit, so the engine's code stays the same on
// every platform.
#include <charconv>

_LIBCPP_BEGIN_NAMESPACE_STD

// Shortest text that reads back as the same value ("%g" style).
to_chars_result to_chars(char* first, char* last, float value);
to_chars_result to_chars(char* first, char* last, double value);
// Decimal or exponent notation, as chars_format::general reads it.
from_chars_result from_chars(const char* first, const char* last, float& value);
from_chars_result from_chars(const char* first, const char* last, double& value);

_LIBCPP_END_NAMESPACE_STD
