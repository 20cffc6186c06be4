/*
 * Converts an XML property list into a tree of PlistValue. readFile fetches the text through
 * FileUtils and hands it to parse, which loads it with pugixml, finds the root value and lets
 * Reader descend from there. Reader's value picks the kind by element name, and dict and array
 * call value again for their children. The result holds its own strings, so the XML document may
 * go away when parse returns.
 */
#include "engine/io/PropertyList.h"

#include <cstring>
#include <pugixml.hpp>

#include "engine/io/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Deeply nested input is refused rather than recursed into.
constexpr int kMaxDepth = 64;

// One reader serves one parse. The call that detects a problem sets error and returns nullopt; the
// callers above pass the nullopt on and leave error alone, so the log shows the innermost reason.
struct Reader {
    std::string error;

    std::optional<PlistValue> value(const pugi::xml_node& node, int depth) {
        // The root has depth 0 and each container adds one, so depth 64 is still read and 65 is
        // refused.
        if (depth > kMaxDepth) {
            error = "nested too deeply";
            return std::nullopt;
        }
        const char* name = node.name();
        if (std::strcmp(name, "dict") == 0) {
            return dict(node, depth);
        }
        if (std::strcmp(name, "array") == 0) {
            return array(node, depth);
        }
        if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            // For booleans the element name is itself the value, as these elements carry no text.
            return PlistValue(std::string(name));
        }
        static const char* kScalars[] = {"string", "integer", "real", "date", "data"};
        for (const char* scalar : kScalars) {
            if (std::strcmp(name, scalar) == 0) {
                // child_value returns "" for an element without text, so an empty scalar is valid.
                return PlistValue(std::string(node.child_value()));
            }
        }
        error = std::string("unexpected element <") + name + ">";
        return std::nullopt;
    }

    std::optional<PlistValue> dict(const pugi::xml_node& node, int depth) {
        PlistValue::Dict out;
        // Each round consumes a pair: the key element and the next element after it. With two keys
        // in a row the second is taken as the value, and value rejects it as an unexpected
        // element.
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::strcmp(child.name(), "key") != 0) {
                error = std::string("expected <key>, found <") + child.name() + ">";
                return std::nullopt;
            }
            std::string key = child.child_value();
            pugi::xml_node valueNode = child.next_sibling();
            // Skips text and other non-element nodes between the key and its value.
            while (valueNode && valueNode.type() != pugi::node_element) {
                valueNode = valueNode.next_sibling();
            }
            if (!valueNode) {
                error = "key \"" + key + "\" has no value";
                return std::nullopt;
            }
            auto v = value(valueNode, depth + 1);
            if (!v) {
                return std::nullopt;
            }
            // A repeated key overwrites the earlier value, so the last one wins.
            out[key] = std::move(*v);
            // Moves on to the value, so that the loop's step lands behind the pair.
            child = valueNode;
        }
        return std::optional<PlistValue>(std::in_place, std::move(out));
    }

    std::optional<PlistValue> array(const pugi::xml_node& node, int depth) {
        PlistValue::Array out;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            auto v = value(child, depth + 1);
            if (!v) {
                return std::nullopt;
            }
            out.push_back(std::move(*v));
        }
        return std::optional<PlistValue>(std::in_place, std::move(out));
    }
};

}  // namespace

std::optional<PlistValue> PropertyList::parse(const std::string& xml, const std::string& what) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        Log::warn(Log::defaultTag(), "plist %s is malformed: %s at offset %td", what.c_str(),
                  parsed.description(), parsed.offset);
        return std::nullopt;
    }
    pugi::xml_node plist = doc.child("plist");
    // The plist wrapper is optional: without it the document's own top element is taken as the
    // value.
    pugi::xml_node root = plist ? plist.first_child() : doc.document_element();
    while (root && root.type() != pugi::node_element) {
        root = root.next_sibling();
    }
    if (!root) {
        Log::warn(Log::defaultTag(), "plist %s is empty", what.c_str());
        return std::nullopt;
    }
    Reader reader;
    auto value = reader.value(root, 0);
    if (!value) {
        Log::warn(Log::defaultTag(), "plist %s is malformed: %s", what.c_str(),
                  reader.error.c_str());
    }
    return value;
}

std::optional<PlistValue> PropertyList::readFile(const std::string& name) {
    auto data = FileUtils::instance().getFileData(name);
    if (!data) {
        Log::warn(Log::defaultTag(), "plist %s not found", name.c_str());
        return std::nullopt;
    }
    // parse logs its own failures under this name, so nothing is logged here.
    return parse(*data, name);
}

}  // namespace engine
