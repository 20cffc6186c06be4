#include "data/DiseaseRow.h"

#include <optional>

#include "app/GameLog.h"
#include "data/PlistNumber.h"
#include "engine/io/PropertyList.h"
#include "engine/platform/Log.h"

namespace {

std::optional<DiseaseRow> parseRow(const engine::PlistValue& value, std::string& problem) {
    if (!value.isArray() || value.asArray().size() < DiseaseRow::kColumns) {
        problem = "fewer than ten columns";
        return std::nullopt;
    }
    const auto& cells = value.asArray();
    DiseaseRow row;
    for (int column = 0; column < DiseaseRow::kColumns; ++column) {
        const auto number =
            cells[column].isString() ? parsePlistInt(cells[column].asString()) : std::nullopt;
        if (!number) {
            problem = "column " + std::to_string(column) + " is not a number";
            return std::nullopt;
        }
        row.columns[column] = *number;
    }
    row.idText = cells[0].asString();
    return row;
}

}  // namespace

std::vector<DiseaseRow> DiseaseRow::readAll(const std::string& fileName) {
    std::vector<DiseaseRow> rows;
    const auto file = engine::PropertyList::readFile(fileName);
    if (!file) {
        return rows;  // the reader has logged why
    }
    if (!file->isArray()) {
        engine::logDebug(kGameLogTag, "%s: not an array of rows, no disease read",
                         fileName.c_str());
        return rows;
    }
    const auto& entries = file->asArray();
    for (size_t index = 0; index < entries.size(); ++index) {
        std::string problem;
        if (auto row = parseRow(entries[index], problem)) {
            rows.push_back(std::move(*row));
        } else {
            engine::logDebug(kGameLogTag, "%s: row %zu skipped: %s", fileName.c_str(), index,
                             problem.c_str());
        }
    }
    return rows;
}
