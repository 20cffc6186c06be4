#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One value of a property list: text (every scalar is read as text), an
// array or a dictionary.
class PlistValue {
  public:
    using Array = std::vector<PlistValue>;
    using Dict = std::map<std::string, PlistValue>;

    PlistValue() = default;
    PlistValue(std::string text) : value_(std::move(text)) {}
    PlistValue(Array array) : value_(std::move(array)) {}
    PlistValue(Dict dict) : value_(std::move(dict)) {}

    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isDict() const { return std::holds_alternative<Dict>(value_); }
    // The asX accessors return an empty value when the kind does not match.
    const std::string& asString() const;
    const Array& asArray() const;
    const Dict& asDict() const;
    // Dictionary member, or nullptr (also when this is not a dictionary).
    const PlistValue* find(const std::string& key) const;

  private:
    std::variant<std::string, Array, Dict> value_;
};

}  // namespace engine
