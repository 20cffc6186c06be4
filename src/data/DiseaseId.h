#pragma once

// Disease ids of "diseaselist.plist" (the first column): one per complaint.
// Compare a condition's getDiseaseId() with these, never with a bare number.
// "Left" and "right" arms are the arms on that side of the screen (scene 5
// and scene 6, see SceneId.h); "lower" and "upper" the two places on an arm.
namespace DiseaseId {
inline constexpr int kCold = 1;
inline constexpr int kGutGerms = 2;
inline constexpr int kStomachGerms = 3;
inline constexpr int kConstipation = 4;
inline constexpr int kRedEyes = 5;
inline constexpr int kStye = 6;
inline constexpr int kFeverishCold = 7;  // the red face
inline constexpr int kMouthGerms = 8;    // tooth decay
inline constexpr int kLungGerms = 9;
inline constexpr int kCutLeftArmLower = 10;
inline constexpr int kCutLeftArmUpper = 11;
inline constexpr int kCutRightArmLower = 12;
inline constexpr int kCutRightArmUpper = 13;
inline constexpr int kBrokenLeftArm = 14;   // the arm on the left of the screen (zoom part 4)
inline constexpr int kBrokenRightArm = 15;  // the arm on the right of the screen (zoom part 3)
inline constexpr int kRash = 16;
inline constexpr int kBump = 17;
inline constexpr int kNosebleed = 18;
inline constexpr int kSprainedRightArm = 19;
inline constexpr int kSprainedLeftArm = 20;
inline constexpr int kBurnLeftArmLower = 21;
inline constexpr int kBurnLeftArmUpper = 22;
inline constexpr int kBurnRightArmLower = 23;
inline constexpr int kBurnRightArmUpper = 24;
inline constexpr int kSplinterLeftArm = 25;
inline constexpr int kSplinterRightArm = 26;
inline constexpr int kBiteLeftArmLower = 27;
inline constexpr int kBiteLeftArmUpper = 28;
inline constexpr int kBiteRightArmLower = 29;
inline constexpr int kBiteRightArmUpper = 30;
}  // namespace DiseaseId
