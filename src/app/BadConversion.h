#pragma once

#include <stdexcept>
#include <string>

// Thrown by stringify when the stream cannot format a number.
class BadConversion : public std::runtime_error {
  public:
    explicit BadConversion(const std::string& message) : std::runtime_error(message) {}
};
