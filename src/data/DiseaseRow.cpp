/*
 * Turns the disease file into checked rows, so that code using them can rely on each column being
 * within its range. readAll loads the file and hands each entry to parseRow, which returns either
 * a complete row or the reason for refusing it. One bad row is reported and skipped without
 * stopping the rest.
 */
#include "data/DiseaseRow.h"

#include <optional>

#include "data/DataFileLoad.h"
#include "data/PlistNumber.h"

namespace {

// What each column may hold: the ids the game knows and the pictures and
// tools that exist for them.
struct ColumnRange {
    const char* name;
    int lowest;
    int highest;
};
// The entries stand in column order, because parseRow uses the column number as index. A disease
// id above 30 is refused until the first range is raised.
constexpr ColumnRange kRanges[DiseaseRow::kColumns] = {
    {"disease id", 1, 30},     {"face", 1, 4},
    {"first note item", 0, 6}, {"second note item", 0, 6},
    {"treatment", 1, 12},      {"temperature", 0, 100},
    {"scene", 1, 6},           {"area", 0, 2},
    {"x-ray", 0, 1},           {"mouth", 1, 2},
};

std::optional<DiseaseRow> parseRow(const engine::PlistValue& value, std::string& problem) {
    // Extra columns are accepted and ignored.
    if (!value.isArray() || value.asArray().size() < DiseaseRow::kColumns) {
        problem = "fewer than ten columns";
        return std::nullopt;
    }
    const auto& cells = value.asArray();
    DiseaseRow row;
    for (int column = 0; column < DiseaseRow::kColumns; ++column) {
        // Only string cells are parsed; a cell of another plist type is reported as not a number.
        const auto number =
            cells[column].isString() ? parsePlistInt(cells[column].asString()) : std::nullopt;
        const ColumnRange& range = kRanges[column];
        if (!number) {
            problem = "column " + std::to_string(column) + " (" + range.name + ") is not a number";
            return std::nullopt;
        }
        // Both bounds are allowed. A scene of 7 gives "column 6 (scene) is 7, expected 1 to 6",
        // and checking stops at this first problem.
        if (*number < range.lowest || *number > range.highest) {
            problem = "column " + std::to_string(column) + " (" + range.name + ") is " +
                      std::to_string(*number) + ", expected " + std::to_string(range.lowest) +
                      " to " + std::to_string(range.highest);
            return std::nullopt;
        }
        row.columns[column] = *number;
    }
    // The loop has already proved that cell 0 is a string.
    row.idText = cells[0].asString();
    return row;
}

}  // namespace

std::vector<DiseaseRow> DiseaseRow::readAll(const std::string& fileName) {
    std::vector<DiseaseRow> rows;
    const DataFileLoad load(fileName);
    // This refers to data inside load, which therefore has to stay alive until the loop is done.
    const auto& file = load.root();
    if (!file) {
        return rows;  // the reader has logged why
    }
    if (!file->isArray()) {
        load.report("not an array of rows, no disease read");
        return rows;
    }
    const auto& entries = file->asArray();
    for (size_t index = 0; index < entries.size(); ++index) {
        std::string problem;
        if (auto row = parseRow(entries[index], problem)) {
            rows.push_back(std::move(*row));
        } else {
            // The index counts file entries from 0, including refused ones, so it can differ from
            // a row's position in the result.
            load.report("row " + std::to_string(index) + " left out: " + problem);
        }
    }
    return rows;
}
