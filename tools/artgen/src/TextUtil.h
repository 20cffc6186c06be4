#pragma once

#include <cstdint>
#include <string>

namespace artgen {

std::string trim(const std::string& text);
// The line without its comment: a `#` at the start or after a space or tab
// (so colour values such as `skin=#f0c090` stay whole).
std::string stripComment(const std::string& line);
// Reads a whole file; returns false when it cannot be opened.
bool readFile(const std::string& path, std::string& out);
// 64-bit FNV-1a, enough to notice a changed picture source.
std::uint64_t fnv1a(const std::string& data);
std::string hex64(std::uint64_t value);

}  // namespace artgen
