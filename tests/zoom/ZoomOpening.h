#pragma once

class AbstractCharacter;
class CharacterZoomLayer;

namespace zoomtest {

// The background picture the room gives the view of zoom part `part` (arms and body).
const char* backgroundOf(int part, bool xray);

// What the room does when the player picks zoom part `part` (1 eyes ... 5 body): the view
// shows the patient's zoom picture of it for X-ray mode `xray`.
void openPart(CharacterZoomLayer* view, AbstractCharacter* patient, int part, bool xray);
// The same, ready for a tool: the body view's toilet sequence is not running and its
// stomach is at rest, as after the player's first look.
void openPartForTreatment(CharacterZoomLayer* view, AbstractCharacter* patient, int part,
                          bool xray);

}  // namespace zoomtest
