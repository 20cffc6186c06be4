#pragma once

#include <map>
#include <string>

namespace engine {

// Key/value settings that survive a restart. Values are kept as text; the
// typed getters convert (a value that does not convert gives the default).
// `flush` writes the whole store atomically (see SettingsFile: an exclusive
// temporary file, fsync, rename), so a crash never leaves a half-written
// file. A corrupt, oversized, too deeply nested or unreadable file is
// logged once and read as empty; it is not touched until the next flush.
class SettingsStore {
  public:
    static SettingsStore& instance();

    bool getBool(const std::string& key, bool def = false);
    int getInt(const std::string& key, int def = 0);
    float getFloat(const std::string& key, float def = 0);
    std::string getString(const std::string& key, const std::string& def = {});
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key);
    void remove(const std::string& key);
    // Writes the store; false (and a log line) when it could not, in which
    // case the file on disk is the previous one, intact.
    bool flush();

    // The file; default FileUtils' writable path + "settings.json". Setting
    // it forgets what was loaded (the new file is read on next use).
    void setFilePath(const std::string& path);
    std::string getFilePath() const;

  private:
    SettingsStore() = default;
    void load();
    const std::string* lookup(const std::string& key);

    std::string path_;
    std::map<std::string, std::string> values_;
    bool loaded_ = false;
};

}  // namespace engine
