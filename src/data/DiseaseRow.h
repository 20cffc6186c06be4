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
    // than ten columns or holds a non-number in one of them is logged once
    // and left out. A missing or malformed file gives an empty list.
    static std::vector<DiseaseRow> readAll(const std::string& fileName);
};
