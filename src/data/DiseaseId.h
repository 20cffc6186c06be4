#pragma once

// Disease ids of "diseaselist.plist" (the first column) that the code tells
// apart. Compare a condition's getDiseaseId() with these, never with a bare
// number.
namespace DiseaseId {
inline constexpr int kCold = 1;
inline constexpr int kGutGerms = 2;
inline constexpr int kStomachGerms = 3;
inline constexpr int kConstipation = 4;
inline constexpr int kFeverishCold = 7;
inline constexpr int kMouthGerms = 8;
inline constexpr int kLungGerms = 9;
inline constexpr int kBrokenLeftArm = 14;   // the arm on the left of the screen (zoom part 4)
inline constexpr int kBrokenRightArm = 15;  // the arm on the right of the screen (zoom part 3)
inline constexpr int kBump = 17;
}  // namespace DiseaseId
