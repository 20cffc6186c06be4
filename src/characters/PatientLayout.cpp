/*
 * Holds the layout numbers of the seven patients in one constant table and finds a row by either
 * of two keys, the picture set or the patient class. The keys agree for 1 to 4 only: sets 5, 6 and
 * 7 are worn by classes 7, 5 and 6. Rows are filled by position, so their values must stay in the
 * order of the fields in PatientLayout. Lookups return references to these constants rather than
 * copies, and a failed lookup still yields a usable row.
 */
#include "characters/PatientLayout.h"

namespace {

// Columns: picture set, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, overlayFace,
// sneezing, swollen, bloodEyeLeft, bloodEyeRight, soreEyeRight, rash1, rash2, rash3, overlayBody;
// then patientClass, longHair, pupilLeft, pupilRight, styeLift, castLeftShift, castRightShift,
// xrayBob (the small patients bob lower on the way to the X-ray).
const std::array<PatientLayout, 7> kLayouts = {{
    // picture set 1: Character1
    PatientLayout{1,          25,         -5,         0,          0,          30,         -2,
                  15,         8,          15,         20,         15,         20,         15,
                  15,         80,         68,         79,         100,        {205, 70},  {45, 62},
                  {305, 222}, {130, 575}, {270, 575}, {275, 600}, {175, 270}, {200, 125}, {175, 35},
                  {200, 250}, 1,          false,      {75, 15},   {75, 0},    25,         0,
                  0,          50},
    // picture set 2: Character2
    PatientLayout{2,          5,          12,         0,          6,          2,          14,
                  18,         8,          19,         3,          30,         17,         32,
                  15,         80,         68,         63,         100,        {200, 55},  {46, 59},
                  {305, 204}, {150, 552}, {270, 552}, {275, 565}, {190, 212}, {240, 125}, {116, 86},
                  {200, 250}, 2,          false,      {82, 21},   {77, 6},    25,         0,
                  0,          50},
    // picture set 3: Character3
    PatientLayout{3,          30,         -10,        0,          6,          15,         2,
                  15,         4,          16,         0,          15,         14,         16,
                  15,         80,         68,         79,         60,         {195, 70},  {46, 62},
                  {305, 227}, {135, 580}, {273, 580}, {275, 602}, {180, 200}, {240, 105}, {128, 60},
                  {200, 250}, 3,          false,      {75, 12},   {77, 3},    25,         0,
                  3,          20},
    // picture set 4: Character4
    PatientLayout{4,          30,         -9,         0,          6,          37,         4,
                  19,         8,          20,         6,          10,         5,          11,
                  15,         80,         68,         73,         100,        {200, 60},  {43, 65},
                  {305, 227}, {135, 580}, {273, 580}, {265, 600}, {180, 260}, {235, 120}, {192, 43},
                  {200, 250}, 4,          false,      {73, 19},   {77, 6},    25,         0,
                  0,          50},
    // picture set 5: Character7
    PatientLayout{5,          55,         -22,        120,        0,          20,         11,
                  38,         10,         38,         6,          50,         5,          51,
                  25,         100,        38,         64,         60,         {200, 65},  {49, 61},
                  {305, 227}, {142, 583}, {267, 582}, {265, 595}, {110, 220}, {240, 100}, {135, 60},
                  {200, 280}, 7,          true,       {70, 15},   {77, 5},    25,         -8,
                  5,          20},
    // picture set 6: Character5
    PatientLayout{6,          5,          11,         0,          0,          25,        7,
                  29,         17,         30,         6,          42,         5,         43,
                  15,         100,        68,         61,         100,        {190, 60}, {49, 65},
                  {305, 204}, {141, 546}, {262, 545}, {265, 555}, {230, 240}, {240, 80}, {150, 60},
                  {200, 250}, 5,          true,       {80, 20},   {77, 6},    25,        5,
                  -11,        50},
    // picture set 7: Character6
    PatientLayout{7,          55,         11,         0,          0,          25,        6,
                  41,         9,          42,         6,          70,         5,         71,
                  35,         80,         38,         70,         100,        {200, 35}, {50, 58},
                  {305, 194}, {138, 583}, {267, 582}, {265, 595}, {160, 190}, {260, 90}, {120, 60},
                  {200, 270}, 6,          false,      {75, 18},   {77, 6},    15,        0,
                  0,          20},
}};

// For a picture set no patient wears.
const PatientLayout kNeutral = PatientLayout{
    0,          5,          15,         0,         6,          2,          14,         18,
    8,          19,         3,          30,        17,         32,         15,         80,
    68,         75,         100,        {200, 55}, {46, 59},   {305, 222}, {150, 552}, {270, 552},
    {275, 600}, {190, 212}, {240, 125}, {116, 86}, {200, 250}, 0,          false,      {75, 15},
    {77, 6},    25,         0,          0};

}  // namespace

// Searches by the pictureSet column, not by array index, so set 5 finds the row of Character7 and
// set 6 that of Character5. A number that matches no row, such as 0 or 8, gets kNeutral; its
// patientClass of 0 tells a caller that no patient wears the set. That row leaves out xrayBob,
// which therefore keeps its default of 50.
const PatientLayout& PatientLayout::forPictureSet(int set) {
    for (const PatientLayout& layout : kLayouts) {
        if (layout.pictureSet == set) {
            return layout;
        }
    }
    return kNeutral;
}

// Searches by the patientClass column: class 5 gives the row of picture set 6, class 6 that of set
// 7 and class 7 that of set 5. Passing a picture set number here would quietly return another
// patient's row for 5, 6 and 7.
const PatientLayout& PatientLayout::forPatient(int patientClass) {
    for (const PatientLayout& layout : kLayouts) {
        if (layout.patientClass == patientClass) {
            return layout;
        }
    }
    // Runs the search once more for class 7, which the row of picture set 5 satisfies, so the
    // recursion ends after one step. The table must keep a row with patientClass 7, or this call
    // would repeat without end.
    return forPatient(7);
}

// Rows come in picture set order, so index 4 is set 5, worn by Character7. The neutral row is not
// among them.
const std::array<PatientLayout, 7>& PatientLayout::all() {
    return kLayouts;
}
