#pragma once

// Scene ids of "diseaselist.plist": where a complaint is found and treated.
// The same numbers are the areas of the medical note (MedicalNoteData).
// Compare a condition's getSceneId() with these, never with a bare number.
namespace SceneId {
inline constexpr int kWholePatient = 1;  // the room view: head, face, nose, skin
inline constexpr int kEyes = 2;
inline constexpr int kMouth = 3;
inline constexpr int kBody = 4;      // the gut and the stomach (BodyArea)
inline constexpr int kLeftArm = 5;   // the arm on the left of the screen (zoom part 4)
inline constexpr int kRightArm = 6;  // the arm on the right of the screen (zoom part 3)
}  // namespace SceneId

// The areaId of a body complaint (scene kBody), also the note's sub-area.
namespace BodyArea {
inline constexpr int kGut = 1;
inline constexpr int kStomach = 2;
}  // namespace BodyArea
