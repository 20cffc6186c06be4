/*
 * Serves localised strings, picture names and text arrays from property lists, loading each table
 * on first use and keeping it in one shared cache. A lookup goes through readLocalised, which adds
 * the language directory to the search paths, and then through a loader that keeps the string
 * entries. A language change after a table has loaded does not reload it; resetCachesForTests
 * empties the cache.
 */
#include "app/Common.h"

#include <map>
#include <optional>
#include <set>

#include "app/GameLog.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/platform/Language.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"

namespace {

struct Caches {
    // An unset optional means not loaded yet, while an empty table means loaded with nothing
    // usable. A missing or malformed file is therefore tried once, not at every lookup.
    std::optional<std::map<std::string, std::string>> strings;
    std::optional<std::vector<std::string>> help;
    std::optional<std::vector<std::string>> result;
    std::set<std::string> refusedPictures;  // keys already reported
};

Caches& caches() {
    static Caches* instance = new Caches();  // kept until the process ends
    return *instance;
}

// The language directory goes after the 24 game directories, so a table of
// the same name in "plistfile" itself would win for every language.
std::optional<engine::PlistValue> readLocalised(const std::string& file) {
    auto& files = engine::FileUtils::instance();
    auto paths = files.getSearchPaths();
    // The directory stays in the search list after the read, so later lookups elsewhere see it
    // too.
    paths.push_back(Common::getLocalPath());
    files.setSearchPaths(paths);
    return engine::PropertyList::readFile(file);
}

// Called only for entries that are not strings; whatever is not an array is reported as a
// dictionary.
const char* kindOf(const engine::PlistValue& value) {
    return value.isArray() ? "an array" : "a dictionary";
}

std::map<std::string, std::string> loadDictionary(const std::string& file) {
    std::map<std::string, std::string> table;
    auto value = readLocalised(file);
    if (!value) {
        return table;
    }
    if (!value->isDict()) {
        engine::logDebug(kGameLogTag, "%s: expected a dictionary", file.c_str());
        return table;
    }
    for (const auto& [key, entry] : value->asDict()) {
        if (entry.isString()) {
            table[key] = entry.asString();
        } else {
            engine::logDebug(kGameLogTag, "%s: entry \"%s\" is %s, expected a string; left out",
                             file.c_str(), key.c_str(), kindOf(entry));
        }
    }
    return table;
}

std::vector<std::string> loadArray(const std::string& file) {
    std::vector<std::string> table;
    auto value = readLocalised(file);
    if (!value) {
        return table;
    }
    if (!value->isArray()) {
        engine::logDebug(kGameLogTag, "%s: expected an array", file.c_str());
        return table;
    }
    for (const auto& entry : value->asArray()) {
        if (!entry.isString()) {
            // Left out, but its slot stays so that later entries keep their number.
            engine::logDebug(kGameLogTag, "%s: entry %zu is %s, expected a string; left out",
                             file.c_str(), table.size(), kindOf(entry));
        }
        // The empty string holds the slot: if entry 1 of three is a dictionary, the third string
        // is still found at index 2.
        table.push_back(entry.isString() ? entry.asString() : std::string());
    }
    return table;
}

}  // namespace

std::string Common::getLocalPath() {
    return engine::Language::current() == engine::Language::Japanese ? "plistfile/jp/"
                                                                     : "plistfile/en/";
}

// The reference points into the cached table or at a shared empty string for an unknown key. It
// stays good until resetCachesForTests, so a caller that outlives a reset needs a copy.
const std::string& Common::getLocalString(const std::string& key) {
    auto& cache = caches().strings;
    if (!cache) {
        cache = loadDictionary("LocalizeText.plist");
    }
    static const std::string kAbsent;
    auto it = cache->find(key);
    return it == cache->end() ? kAbsent : it->second;
}

const std::string& Common::getLocalPicture(const std::string& key) {
    const std::string& name = getLocalString(key);
    // An empty name, which is also what an unknown key gives, is returned as it is and not
    // reported as refused.
    if (engine::FileUtils::isInsideTree(name) || name.empty()) {
        return name;
    }
    // insert reports true only for a key not seen before, so a picture asked for repeatedly is
    // logged once.
    if (caches().refusedPictures.insert(key).second) {
        engine::logDebug(kGameLogTag,
                         "LocalizeText.plist: entry \"%s\" names picture \"%s\" outside the "
                         "resource tree; refused",
                         key.c_str(), name.c_str());
    }
    static const std::string kRefused;
    return kRefused;
}

const std::vector<std::string>& Common::getLocalArrayHelp() {
    auto& cache = caches().help;
    if (!cache) {
        cache = loadArray("HelpText.plist");
    }
    return *cache;
}

const std::vector<std::string>& Common::getLocalArrayResult() {
    auto& cache = caches().result;
    if (!cache) {
        cache = loadArray("ResultText.plist");
    }
    return *cache;
}

engine::Sprite* Common::setGrayFromSpriteImage(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite == nullptr) {
        // The engine has logged the missing picture; an empty sprite keeps
        // the menu item that uses it working.
        sprite = engine::Sprite::create();
    }
    sprite->setColor(engine::Color3B{211, 211, 211});
    return sprite;
}

// Ends the life of every table reference handed out earlier, and forgets the refused keys so that
// they are logged again.
void Common::resetCachesForTests() {
    caches() = Caches();
}
