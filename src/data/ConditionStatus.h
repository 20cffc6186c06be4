#pragma once

// The head condition the patient shows; the values are the disease ids of
// the feverish cold and the bump, and one past the last disease id for none.
enum conditionStatus {
    StatusCold = 7,
    StatusBump = 17,
    StatusNone = 31,
};
