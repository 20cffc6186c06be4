#pragma once

namespace engine {

// How a layer receives touches: all touches of a frame at once (standard
// handler) or one touch at a time (targeted handler).
enum class TouchMode { AllAtOnce, OneByOne };

}  // namespace engine
