/*
 * Turns a sound kind into the short lower-case word printed in reports.
 */
#include "report/ReviewEntry.h"

namespace soundgen {

const char* kindName(SoundKind kind) {
    switch (kind) {
        case SoundKind::Effect:
            return "effect";
        case SoundKind::Voice:
            return "voice";
        case SoundKind::Music:
            return "music";
        case SoundKind::Loop:
            return "loop";
    }
    // Reached only by a value outside the four cases.
    return "?";
}

}  // namespace soundgen
