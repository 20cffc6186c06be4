#pragma once

#include <array>

#include "engine/core/Point.h"

// Where the parts of a patient sit, one row per picture set: the only copy of these
// numbers. The patient classes place their pictures with them (AbstractCharacter's
// layout formulas), the eye close-up places the pupils and the stye with them, the
// patient preview assembles the patients with them, and the art build draws the
// pictures to fit them: artgen compiles this table in and hands the lettered columns
// to the picture templates as palette keys (k_a ..., kz_x ..., class, long; see
// tools/artgen/src/PatientPalette.cpp). A palette file that sets one of those keys
// again is an error of the art build.
struct PatientLayout {
    int pictureSet = 0;           // chara<N>_... pictures
    float faceLift = 0;           // a: the face above the body
    float hairLift = 0;           // b: the hair above the face
    float longHairShift = 0;      // c: the long back hair to the right
    float mouthX = 0;             // d: the mouth right of the face centre
    float mouthY = 0;             // e: the mouth below the face centre
    float eyeLeftX = 0;           // f: left eye
    float eyeLeftY = 0;           // g: left eye
    float eyeRightX = 0;          // h: right eye
    float eyeRightY = 0;          // i: right eye
    float browLeftX = 0;          // j: left brow
    float browLeftY = 0;          // k: left brow
    float browRightX = 0;         // l: right brow
    float browRightY = 0;         // m: right brow
    float eyeWhitesDrop = 0;      // n: the eye whites below the face centre
    float eyeWhitesHeight = 0;    // o: height of the eye whites
    float closedLidLeft = 0;      // p: blinked lids
    float closedLidRight = 0;     // q: blinked right lid
    float heartDrop = 0;          // r: the heart below 4/5 of the body
    engine::Point overlayFace;    // ox, oy: the face cover, in the hair
    engine::Point sneezing;       // sx, sy: the nosebleed mark, in the mouth
    engine::Point swollen;        // bx, by: the bump, in the hair (where the ice bag lands)
    engine::Point bloodEyeLeft;   // red eye, left
    engine::Point bloodEyeRight;  // red eye, right
    engine::Point soreEyeRight;   // the stye
    engine::Point rash1;          // rash spot 1, in the face
    engine::Point rash2;          // rash spot 2
    engine::Point rash3;          // rash spot 3
    engine::Point overlayBody;    // the body cover
    int patientClass = 0;         // class: the patient class (Character<N>) wearing the set
    bool longHair = false;        // long: wears the long back hair picture
    engine::Point pupilLeft;      // kz_x, kz_dy: eye close-up, left pupil from the left edge,
                                  // and its lift
    engine::Point pupilRight;     // kz_x2, kz_dy2: right pupil from the right edge, and its
                                  // drop below the left one
    float styeLift = 0;           // kz_t: the stye above the close-up's middle
    float castLeftShift = 0;      // the left arm's X-ray cast mark right of the body centre
    float castRightShift = 0;     // the right arm's
    float xrayBob = 50;           // how high the patient bobs while walking to the X-ray

    // The row of the patient class (Character<N>) 1 ... 7; an unknown class gets
    // the row of Character7, the last one drawn.
    static const PatientLayout& forPatient(int patientClass);

    // The row of a picture set (1 ... 7); an unknown set gets a neutral row.
    static const PatientLayout& forPictureSet(int set);
    static const std::array<PatientLayout, 7>& all();
};
