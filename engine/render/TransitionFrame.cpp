#include "engine/render/TransitionFrame.h"

#include <algorithm>

namespace engine {

bool TransitionFrame::shows(int index) const {
    float t = std::clamp(progress, 0.0f, 1.0f);
    switch (kind) {
        // These show one scene at a time: the outgoing one in the first half.
        case TransitionKind::RotoZoom:
        case TransitionKind::JumpZoom:
        case TransitionKind::FlipX:
        case TransitionKind::FlipY:
        case TransitionKind::FadeWhite:
        case TransitionKind::FadeBlack:
            return (t < 0.5f) == (index == 0);
        default:
            return true;
    }
}

bool TransitionFrame::isVeil() const {
    return kind == TransitionKind::FadeWhite || kind == TransitionKind::FadeBlack;
}

}  // namespace engine
