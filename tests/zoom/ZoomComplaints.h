#pragma once

namespace zoomtest {

// A zoom part of the patient, by zoom part code (1 eyes ... 5 body).
enum Part { Eyes = 1, Mouth = 2, RightOfScreenArm = 3, LeftOfScreenArm = 4, Body = 5 };

// Every complaint a zoom view shows, with the view that shows it and what it
// looks like there.
struct Shown {
    int disease;
    int part;
    const char* picture;  // the arm mark, or the germ picture
};
extern const Shown kShown[25];

}  // namespace zoomtest
