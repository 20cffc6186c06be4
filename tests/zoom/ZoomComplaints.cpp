/*
 * Lists which view shows each complaint and with which picture, grouped by part: 2 rows for the
 * eyes, 1 for the mouth, 4 for the body and 9 for each arm. The header's extern declaration gives
 * this const table external linkage, so it must stay included here.
 */
#include "ZoomComplaints.h"

namespace zoomtest {

// A picture does not identify a complaint: 10, 11, 12 and 13 share one. The eye rows have an empty
// name, not a null pointer.
const Shown kShown[25] = {
    {5, Eyes, ""},
    {6, Eyes, ""},
    {8, Mouth, "dia_Germs4_1.png"},
    {2, Body, "dia_Germs2_1.png"},
    {3, Body, "dia_Germs1_1.png"},
    {4, Body, "dia_zoom_int_dis4_1.png"},
    {9, Body, "dia_Germs3_1.png"},
    {12, RightOfScreenArm, "dia_injury1_1.png"},
    {13, RightOfScreenArm, "dia_injury1_1.png"},
    {15, RightOfScreenArm, "dia_zoom_rightarm_4.png"},
    {19, RightOfScreenArm, "dia_injury2_2.png"},
    {23, RightOfScreenArm, "dia_injury3_3.png"},
    {24, RightOfScreenArm, "dia_injury3_1.png"},
    {26, RightOfScreenArm, "dia_injury4_1.png"},
    {29, RightOfScreenArm, "dia_injury5_1.png"},
    {30, RightOfScreenArm, "dia_injury5_1.png"},
    {10, LeftOfScreenArm, "dia_injury1_1.png"},
    {11, LeftOfScreenArm, "dia_injury1_1.png"},
    {14, LeftOfScreenArm, "dia_zoom_leftarm_4.png"},
    {20, LeftOfScreenArm, "dia_injury2_1.png"},
    {21, LeftOfScreenArm, "dia_injury3_4.png"},
    {22, LeftOfScreenArm, "dia_injury3_2.png"},
    {25, LeftOfScreenArm, "dia_injury4_1.png"},
    {27, LeftOfScreenArm, "dia_injury5_1.png"},
    {28, LeftOfScreenArm, "dia_injury5_1.png"},
};

}  // namespace zoomtest
