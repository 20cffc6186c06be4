#include "engine/io/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/io/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

void syncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string floatText(float value) {
    char buffer[32];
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
    values_.clear();
    loaded_ = false;
}

void SettingsStore::load() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    values_.clear();
    std::string path = getFilePath();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (::access(path.c_str(), F_OK) == 0) {
            Log::debug("Sunnyward", "settings file %s is unreadable; starting empty", path.c_str());
        }
        return;  // no settings yet
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::debug("Sunnyward", "settings file %s is corrupt; starting empty", path.c_str());
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.value().is_string()) {
            values_[it.key()] = it.value().get<std::string>();
        }
    }
}

const std::string* SettingsStore::lookup(const std::string& key) {
    load();
    auto it = values_.find(key);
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
    load();
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        doc[key] = value;
    }
    std::string data = doc.dump(2) + "\n";
    std::string path = getFilePath();
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::debug("Sunnyward", "cannot write settings %s: %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    int err = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        if (ok) {
            err = errno;
        }
        Log::debug("Sunnyward", "cannot write settings %s: %s", path.c_str(), std::strerror(err));
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(directoryOf(path));
    return true;
}

}  // namespace engine
