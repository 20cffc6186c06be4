/*
 * Counts the frames an output size stays unchanged: a new size sets the count to 0, and its sixth
 * repeat is reported.
 */
#include "engine/platform/ResizeSettler.h"

namespace engine {

bool ResizeSettler::settled(Size output) {
    if (output.width < 1 || output.height < 1) {
        return false;
    }
    if (output != seen_) {
        seen_ = output;
        stableFrames_ = 0;
        return false;
    }
    // A drag that ends at the size already laid out reports nothing.
    if (seen_ == laidOutFor_ || ++stableFrames_ < kSettleFrames) {
        return false;
    }
    laidOutFor_ = seen_;
    return true;
}

}  // namespace engine
