// Treating the part shown in the zoom view with a dragged tool. The
// treatments of the eyes, the mouth, the body and the arms are built here,
// in their own files next to this one; until then no tool hits anything in
// the zoom view.
#include "engine/scene/Sprite.h"
#include "zoom/CharacterZoomLayer.h"

bool CharacterZoomLayer::treatPart(int, engine::Sprite* tool, bool) {
    currentItem_ = tool;
    return false;
}
