/*
 * Collects a snapshot of the running engine as one JSON object and writes it to a file. build()
 * fills a fixed set of sections and then adds those registered under other names; a provider
 * registered under a fixed name replaces the built-in content. nodeTree() walks the scene
 * recursively, and screenBox() adds where each node lies in the window. Scene and sound data are
 * read from Director and AudioEngine during the call, so a dump shows that moment.
 */
#include "engine/platform/StateDump.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

namespace engine {

namespace {

// Dump values are for reading and comparing: float noise is cut off.
double rounded(double v) {
    // Three decimals: 12.34567 becomes 12.346.
    return std::round(v * 1000.0) / 1000.0;
}
double roundedTime(double seconds) {
    // Six decimals, finer than rounded(), so that times of neighbouring frames stay distinct: 1/60
    // s gives 0.016667.
    return std::round(seconds * 1e6) / 1e6;
}

// A node counts as visible only if it and all its parents are, so one hidden parent marks its
// whole subtree as not visible.
bool visibleWithAncestors(const Node& node) {
    for (const Node* n = &node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

nlohmann::json runningName() {
    Scene* running = Director::instance().getRunningScene();
    // Without a running scene the value is null, so the key is still present in the dump.
    return running != nullptr ? nlohmann::json(running->typeName()) : nlohmann::json(nullptr);
}

nlohmann::json directorStack() {
    nlohmann::json names = nlohmann::json::array();
    for (Scene* scene : Director::instance().getSceneStack()) {
        names.push_back(scene->typeName());
    }
    return names;
}

nlohmann::json runningTree() {
    Scene* running = Director::instance().getRunningScene();
    return running != nullptr ? StateDump::nodeTree(*running) : nlohmann::json(nullptr);
}

}  // namespace

StateDump& StateDump::instance() {
    static StateDump dump;
    return dump;
}

void StateDump::registerSection(const std::string& name, Provider provider) {
    // A known name keeps its place and gets the new provider, so names in sections_ stay unique.
    for (auto& section : sections_) {
        if (section.first == name) {
            section.second = std::move(provider);
            return;
        }
    }
    sections_.emplace_back(name, std::move(provider));
}

void StateDump::unregisterSection(const std::string& name) {
    std::erase_if(sections_, [&](const auto& section) { return section.first == name; });
}

bool StateDump::hasSection(const std::string& name) const {
    return find(name) != nullptr;
}

// The pointer leads into sections_ and holds only until a section is added or removed.
const StateDump::Provider* StateDump::find(const std::string& name) const {
    for (const auto& section : sections_) {
        if (section.first == name) {
            return &section.second;
        }
    }
    return nullptr;
}

nlohmann::json StateDump::build() const {
    nlohmann::json dump = nlohmann::json::object();
    auto section = [&](const std::string& name, const std::function<nlohmann::json()>& builtIn) {
        // A registered provider wins, and the built-in function is then not called.
        const Provider* custom = find(name);
        dump[name] = custom != nullptr ? (*custom)() : builtIn();
    };
    section("time",
            [] { return nlohmann::json(roundedTime(Director::instance().getTotalTime())); });
    section("running", runningName);
    section("scenes", directorStack);
    section("tree", runningTree);
    section("audio", audioSection);
    // An empty array unless a provider is registered under this name, so readers can count on the
    // key.
    section("analytics", [] { return nlohmann::json::array(); });
    // Names filled above are skipped, so a provider that replaced a fixed section does not run
    // twice. A provider must not register or remove sections, because this loop is walking the
    // list.
    for (const auto& [name, provider] : sections_) {
        if (!dump.contains(name)) {
            dump[name] = provider();
        }
    }
    return dump;
}

bool StateDump::writeFile(const std::string& path) const {
    // Opening empties an existing file before build() runs.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) {
        out << build().dump(2) << '\n';
    }
    // Catches a failed open, after which build() was skipped, as well as a write that failed.
    if (!out) {
        Log::error(Log::defaultTag(), "state dump: cannot write %s: %s", path.c_str(),
                   std::strerror(errno));
        return false;
    }
    return true;
}

nlohmann::json StateDump::screenBox(const Node& node) {
    // The content rectangle as drawn, in window pixels from the top-left
    // corner: where a script would touch the node.
    const Size size = node.getContentSize();
    const Rect world = node.nodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
    const Director& director = Director::instance();
    // World y grows upwards and window y downwards, so the top-left corner takes the largest world
    // y. With the two y values swapped the height would come out negative.
    const Point topLeft = director.convertToUI(Point(world.getMinX(), world.getMaxY()));
    const Point bottomRight = director.convertToUI(Point(world.getMaxX(), world.getMinY()));
    return nlohmann::json{{"x", rounded(topLeft.x)},
                          {"y", rounded(topLeft.y)},
                          {"width", rounded(bottomRight.x - topLeft.x)},
                          {"height", rounded(bottomRight.y - topLeft.y)}};
}

nlohmann::json StateDump::nodeTree(const Node& node) {
    nlohmann::json j = nlohmann::json::object();
    j["type"] = node.typeName();
    j["tag"] = node.getTag();
    std::string picture = node.pictureName();
    // The key is left out for a node without a picture, so readers must expect it to be absent.
    if (!picture.empty()) {
        j["picture"] = picture;
    }
    // x and y give the anchor point in world space, while width and height below are the node's
    // own content size. The screen box is the one that has the node's transform applied to its
    // size.
    Point anchor = node.convertToWorldSpace(node.getAnchorPointInPoints());
    j["x"] = rounded(anchor.x);
    j["y"] = rounded(anchor.y);
    j["width"] = rounded(node.getContentSize().width);
    j["height"] = rounded(node.getContentSize().height);
    j["anchorX"] = rounded(node.getAnchorPoint().x);
    j["anchorY"] = rounded(node.getAnchorPoint().y);
    j["screen"] = screenBox(node);
    j["scaleX"] = rounded(node.getScaleX());
    j["scaleY"] = rounded(node.getScaleY());
    j["rotation"] = rounded(node.getRotation());
    j["opacity"] = node.getOpacity();
    j["visible"] = visibleWithAncestors(node);
    j["z"] = node.getZOrder();
    // Only labels get a text key, and they get it even when the text is empty.
    if (dynamic_cast<const Label*>(&node) != nullptr) {
        j["text"] = node.text();
    }
    nlohmann::json children = nlohmann::json::array();
    for (const Node* child : node.getChildren()) {
        // Recurses once per level of the tree; children keep the order of getChildren().
        children.push_back(nodeTree(*child));
    }
    j["children"] = std::move(children);
    return j;
}

nlohmann::json StateDump::audioSection() {
    AudioEngine& audio = AudioEngine::instance();
    std::string state = "stopped";
    // Paused is asked first, so it wins should both questions be answered with yes.
    if (audio.isBackgroundMusicPaused()) {
        state = "paused";
    } else if (audio.isBackgroundMusicPlaying()) {
        state = "playing";
    }
    nlohmann::json music = {{"file", audio.backgroundMusicFile()},
                            {"state", state},
                            {"loop", audio.isBackgroundMusicLooping()},
                            {"volume", rounded(audio.getBackgroundMusicVolume())}};
    nlohmann::json effects = nlohmann::json::array();
    for (unsigned id : audio.activeEffects()) {
        // An effect in the active list that is not paused is written as playing.
        effects.push_back({{"id", id},
                           {"file", audio.effectFile(id)},
                           {"state", audio.isEffectPaused(id) ? "paused" : "playing"}});
    }
    nlohmann::json log = nlohmann::json::array();
    for (const AudioEvent& e : audio.eventLog()) {
        // Event times are rounded like the dump's own time section, so the two can be compared
        // directly.
        log.push_back(
            {{"time", roundedTime(e.time)}, {"file", e.file}, {"action", e.action}, {"id", e.id}});
    }
    return nlohmann::json{{"music", music}, {"effects", effects}, {"log", log}};
}

}  // namespace engine
