/*
 * Loads JSON state dumps and searches their node trees without copying any node. The finders share
 * one recursive walk that collects pointers into the caller's JSON, so that JSON must outlive the
 * results and stay unmodified. A failure is printed and counted but does not stop the run, so a
 * checker reads the count at the end.
 */
#include "DumpCheck.h"

#include <cstdio>
#include <fstream>
#include <utility>

namespace {

using json = DumpCheck::json;

void collect(const json& node, const DumpCheck::Match& match, bool shownOnly,
             std::vector<const json*>& out) {
    // A hidden node ends the walk for its whole subtree, which is how visibility of every ancestor
    // is enforced. A node without a "visible" key counts as hidden.
    if (!node.is_object() || (shownOnly && !node.value("visible", false))) {
        return;
    }
    if (match(node)) {
        out.push_back(&node);
    }
    if (node.contains("children")) {
        for (const json& child : node.at("children")) {  // by reference: pointers are kept
            collect(child, match, shownOnly, out);
        }
    }
}

// Returns a reference, since a copy would leave the collected pointers dangling.
const json& treeOf(const json& from) {
    return from.is_object() && from.contains("tree") ? from.at("tree") : from;
}

}  // namespace

DumpCheck::DumpCheck(std::string checker) : checker_(std::move(checker)) {}

void DumpCheck::fail(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", checker_.c_str(), what.c_str());
    ++failures_;
}

DumpCheck::json DumpCheck::load(const std::string& dir, const std::string& name,
                                std::initializer_list<const char*> needed) {
    std::ifstream in(dir + "/" + name);
    if (!in) {
        fail("no dump " + name);
        return json::object();
    }
    // With exceptions off, malformed text gives a discarded value that is not an object. It is
    // reported below only when keys are needed; otherwise it goes back to the caller uncounted.
    json dump = json::parse(in, nullptr, false);
    if (needed.size() == 0) {
        return dump;
    }
    bool whole = dump.is_object();
    for (const char* key : needed) {
        whole = whole && dump.contains(key);
    }
    if (!whole) {
        fail(name + " is not a state dump");
        return json::object();
    }
    return dump;
}

std::vector<const DumpCheck::json*> DumpCheck::findAll(const json& from, const Match& match) {
    std::vector<const json*> found;
    collect(treeOf(from), match, false, found);
    return found;
}

std::vector<const DumpCheck::json*> DumpCheck::findShown(const json& from, const Match& match) {
    std::vector<const json*> found;
    collect(treeOf(from), match, true, found);
    return found;
}

const DumpCheck::json* DumpCheck::findType(const json& from, const std::string& type) {
    // Hidden nodes count too, and the first match in depth-first order wins, a parent before its
    // children.
    const auto found = findAll(from, [&](const json& n) { return n.value("type", "") == type; });
    return found.empty() ? nullptr : found.front();
}

int DumpCheck::timesPlayed(const json& dump, const std::string& file) {
    int count = 0;
    if (!dump.is_object() || !dump.contains("audio")) {
        return count;
    }
    for (const json& event : dump.at("audio").value("log", json::array())) {
        count += event.value("action", "") == "playEffect" && event.value("file", "") == file;
    }
    return count;
}
