/*
 * Keeps settings in memory as text and moves them to and from disk through SettingsFile. Reading
 * is lazy: getters go through lookup, and lookup, setString, remove and flush call load first,
 * which reads the file once. Setters change only the map, so changes reach the disk when flush is
 * called.
 */
#include "engine/io/SettingsStore.h"

#include <charconv>

#include "engine/io/FileUtils.h"
#include "engine/io/SettingsFile.h"

namespace engine {

namespace {

std::string floatText(float value) {
    char buffer[32];
    // Writes the shortest text that reads back as the same float, such as 0.1 for 0.1f, whatever
    // the locale. to_chars adds no terminator, so result.ptr marks the end.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

}  // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore* store = new SettingsStore();
    return *store;
}

std::string SettingsStore::getFilePath() const {
    return path_.empty() ? FileUtils::instance().getWritablePath() + "settings.json" : path_;
}

void SettingsStore::setFilePath(const std::string& path) {
    path_ = path;
    // Changes not yet flushed are dropped along with the old values.
    values_.clear();
    loaded_ = false;
}

void SettingsStore::load() {
    if (loaded_) {
        return;
    }
    // Set before reading, so a file that cannot be used is tried and logged once, not at each
    // access.
    loaded_ = true;
    std::string path = getFilePath();
    SettingsFile::removeStaleTemporary(path);
    SettingsFile::read(path, values_);
}

const std::string* SettingsStore::lookup(const std::string& key) {
    load();
    auto it = values_.find(key);
    // The pointer is good only until the entry is removed or the store is pointed at another file.
    return it == values_.end() ? nullptr : &it->second;
}

bool SettingsStore::getBool(const std::string& key, bool def) {
    const std::string* v = lookup(key);
    if (v == nullptr) {
        return def;
    }
    if (*v == "true" || *v == "1") {
        return true;
    }
    if (*v == "false" || *v == "0") {
        return false;
    }
    return def;
}

int SettingsStore::getInt(const std::string& key, int def) {
    const std::string* v = lookup(key);
    int out = def;
    if (v == nullptr) {
        return def;
    }
    auto result = std::from_chars(v->data(), v->data() + v->size(), out);
    // The whole text must convert: "12" gives 12, while "12px", "12.5" and a number too large for
    // int give the default.
    return result.ec == std::errc() && result.ptr == v->data() + v->size() ? out : def;
}

float SettingsStore::getFloat(const std::string& key, float def) {
    const std::string* v = lookup(key);
    float out = def;
    if (v == nullptr) {
        return def;
    }
    auto result = std::from_chars(v->data(), v->data() + v->size(), out);
    return result.ec == std::errc() && result.ptr == v->data() + v->size() ? out : def;
}

std::string SettingsStore::getString(const std::string& key, const std::string& def) {
    const std::string* v = lookup(key);
    return v == nullptr ? def : *v;
}

void SettingsStore::setBool(const std::string& key, bool value) {
    setString(key, value ? "true" : "false");
}

void SettingsStore::setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void SettingsStore::setFloat(const std::string& key, float value) {
    setString(key, floatText(value));
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    load();
    values_[key] = value;
}

bool SettingsStore::hasKey(const std::string& key) {
    return lookup(key) != nullptr;
}

void SettingsStore::remove(const std::string& key) {
    load();
    values_.erase(key);
}

bool SettingsStore::flush() {
    // Without this, a flush before any other access would replace the saved settings with an empty
    // map.
    load();
    return SettingsFile::write(getFilePath(), values_);
}

}  // namespace engine
