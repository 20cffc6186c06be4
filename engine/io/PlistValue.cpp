/*
 * Gives typed access to a variant without throwing: a wrong kind yields a shared empty object or
 * nullptr.
 */
#include "engine/io/PlistValue.h"

namespace engine {

const std::string& PlistValue::asString() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    const auto* v = std::get_if<std::string>(&value_);
    return v != nullptr ? *v : empty;
}

const PlistValue::Array& PlistValue::asArray() const {
    static const Array empty;
    const auto* v = std::get_if<Array>(&value_);
    return v != nullptr ? *v : empty;
}

const PlistValue::Dict& PlistValue::asDict() const {
    static const Dict empty;
    const auto* v = std::get_if<Dict>(&value_);
    return v != nullptr ? *v : empty;
}

const PlistValue* PlistValue::find(const std::string& key) const {
    const auto* d = std::get_if<Dict>(&value_);
    if (d == nullptr) {
        return nullptr;
    }
    // The pointer refers into this dictionary and lives only as long as the entry does.
    auto it = d->find(key);
    return it == d->end() ? nullptr : &it->second;
}

}  // namespace engine
