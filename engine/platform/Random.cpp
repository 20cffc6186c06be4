/*
 * Supplies random numbers from the kernel, from a repeatable generator while g_seededState holds a
 * value, or from the C library, whose seed is separate.
 */
#include "engine/platform/Random.h"

#include <sys/random.h>

#include <cstdlib>
#include <optional>

namespace engine {

namespace {
std::optional<uint64_t> g_seededState;

// splitmix64: small, fast and good enough for repeatable test runs.
uint32_t nextSeeded() {
    // The state moves on with each call, so one seed gives one fixed sequence.
    uint64_t z = (*g_seededState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

uint32_t kernelRandom() {
    uint32_t value = 0;
    auto* out = reinterpret_cast<unsigned char*>(&value);
    size_t got = 0;
    // getrandom may deliver fewer bytes than asked for, so the rest is requested again.
    while (got < sizeof(value)) {
        ssize_t n = getrandom(out + got, sizeof(value) - got, 0);
        if (n > 0) {
            got += static_cast<size_t>(n);
        }
    }
    return value;
}
}  // namespace

uint32_t Random::secure32() {
    return g_seededState ? nextSeeded() : kernelRandom();
}

void Random::seedSecure(uint64_t seed) {
    g_seededState = seed;
}

void Random::unseedSecure() {
    g_seededState.reset();
}

long Random::lrand48() {
    // The :: reaches the C function; without it this would call itself.
    return ::lrand48();
}

void Random::srand48(long seed) {
    ::srand48(seed);
}

}  // namespace engine
