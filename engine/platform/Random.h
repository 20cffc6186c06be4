#pragma once

#include <cstdint>

namespace engine {

// The platform's random sources.
class Random {
  public:
    // A cryptographic 32-bit value from the kernel (getrandom). After
    // `seedSecure` it comes from a seeded generator instead, so tests and
    // scripted runs are repeatable.
    static uint32_t secure32();
    static void seedSecure(uint64_t seed);
    // Back to the kernel source.
    static void unseedSecure();

    // The C library's lrand48 generator (0 .. 2^31-1) and its seed.
    static long lrand48();
    static void srand48(long seed);
};

}  // namespace engine
