#pragma once

#include "engine/core/Color4B.h"

class AbstractCharacter;
class CharacterZoomLayer;
namespace engine {
class Scene;
}

// The stage of the zoom review sheets (zoom_sheet, treat_sheet): a visit with one
// complaint in the store, the patient, and a zoom view showing one part of it on a new
// running scene, as the room's zoom switcher opens it.
struct ZoomSheetStage {
    engine::Scene* scene = nullptr;
    AbstractCharacter* patient = nullptr;
    CharacterZoomLayer* view = nullptr;

    // Patient class `character` with complaint `disease` only, X-ray mode `xray`, its
    // zoom part `part` (ZoomPart) open, over a backdrop of `backdrop` when given.
    static ZoomSheetStage open(int character, int disease, int part, bool xray,
                               const engine::Color4B* backdrop = nullptr);
    // The same without X-ray or backdrop, the view ready for a tool (openPartForTreatment).
    static ZoomSheetStage openForTreatment(int character, int disease, int part);
    // Lets go of the visits and patients every stage kept alive.
    static void releaseAll();
};
