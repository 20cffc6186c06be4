// This Emscripten declares getrandom but does not provide it; the browser's
// crypto source is reached through getentropy (at most 256 bytes a call).
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned /*flags*/) {
    auto* out = static_cast<unsigned char*>(buffer);
    size_t done = 0;
    while (done < length) {
        size_t chunk = std::min<size_t>(256, length - done);
        if (getentropy(out + done, chunk) != 0) {
            return done > 0 ? static_cast<ssize_t>(done) : -1;
        }
        done += chunk;
    }
    return static_cast<ssize_t>(done);
}
