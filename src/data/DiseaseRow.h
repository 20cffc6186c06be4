#pragma once

#include <string>
#include <vector>

// One row of "diseaselist.plist": the ten columns of a complaint, with
// column 0 also kept as written, since patterns match it as text.
struct DiseaseRow {
    static constexpr int kColumns = 10;

    std::string idText;
    int columns[kColumns] = {};

    // Every usable row, in file order. A row that is not an array, has fewer
    // than ten columns or holds a non-number or a value out of its column's
    // range is left out, logged once per file load with the row, column and
    // what was expected. A missing or malformed file gives an empty list.
    static std::vector<DiseaseRow> readAll(const std::string& fileName);
};
