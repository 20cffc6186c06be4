/*
 * Turns the root array of the plist into patterns, one entry at a time. readAll walks the file and
 * logs failures, while parsePattern checks one entry and hands back either a complete pattern or
 * nullopt with the reason in problem. Advice ids arrive as strings and go through parsePlistInt;
 * disease ids stay text.
 */
#include "data/SickPattern.h"

#include "data/DataFileLoad.h"
#include "data/PlistNumber.h"

namespace {

std::optional<SickPattern> parsePattern(const engine::PlistValue& value, std::string& problem) {
    // The size is tested before elements 0 and 1 are touched. Further elements are ignored, and an
    // empty disease list is accepted.
    if (!value.isArray() || value.asArray().size() < 2 || !value.asArray()[0].isArray() ||
        !value.asArray()[1].isArray()) {
        problem = "not two arrays";
        return std::nullopt;
    }
    SickPattern pattern;
    for (const auto& id : value.asArray()[0].asArray()) {
        if (!id.isString()) {
            problem = "a disease id is not a string";
            return std::nullopt;
        }
        pattern.diseaseIds.push_back(id.asString());
    }
    const auto& advice = value.asArray()[1].asArray();
    if (advice.size() < 2 || !advice[0].isString() || !advice[1].isString()) {
        problem = "fewer than two advice ids";
        return std::nullopt;
    }
    const auto image = parsePlistInt(advice[0].asString());
    const auto text = parsePlistInt(advice[1].asString());
    if (!image || !text) {
        problem = "an advice id is not a number";
        return std::nullopt;
    }
    pattern.adviceImgId = *image;
    pattern.adviceTxtId = *text;
    return pattern;
}

}  // namespace

std::vector<std::optional<SickPattern>> SickPattern::readAll(const std::string& fileName) {
    std::vector<std::optional<SickPattern>> patterns;
    const DataFileLoad load(fileName);
    const auto& file = load.root();
    if (!file) {
        return patterns;  // the reader has logged why
    }
    if (!file->isArray()) {
        load.report("not an array of patterns, no pattern read");
        return patterns;
    }
    const auto& entries = file->asArray();
    for (size_t index = 0; index < entries.size(); ++index) {
        std::string problem;
        // A failed entry is pushed too: with entry 1 of three damaged, entry 2 still lands at
        // index 2.
        patterns.push_back(parsePattern(entries[index], problem));
        if (!patterns.back()) {
            load.report("pattern " + std::to_string(index) + " left out: " + problem);
        }
    }
    return patterns;
}
