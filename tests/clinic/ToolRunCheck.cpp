// Checks the state dumps of the scripted tool run (scripts/tool_run.txt):
// every tool was held with its held picture through real touches, and at
// the end every one is back on its slot with its menu picture, also after a
// drag cut off by a cancel. Usage: tool_run_check DIR. Exit 0 when all hold.
#include <cmath>
#include <cstdio>
#include <string>

#include "DumpCheck.h"
#include "tools/ToolCatalog.h"

namespace {

using json = DumpCheck::json;

DumpCheck check("tool run");

void fail(const std::string& what) {
    check.fail(what);
}

json load(const std::string& dir, const std::string& name) {
    return check.load(dir, name);
}

const json* tool(const json& dump, const ToolInfo& info, const std::string& dumpName) {
    if (!dump.is_object() || !dump.contains("tree")) {
        fail(dumpName + " has no node tree");
        return nullptr;
    }
    const json* node = DumpCheck::findType(dump.at("tree"), info.className);
    if (node == nullptr) {
        fail(std::string(info.className) + " missing from " + dumpName);
    }
    return node;
}

bool samePlace(const json& a, const json& b) {
    return std::fabs(a.value("x", 0.0) - b.value("x", 0.0)) < 0.01 &&
           std::fabs(a.value("y", 0.0) - b.value("y", 0.0)) < 0.01;
}

void expectAtRest(const json& dump, const json& rest, const ToolInfo& info,
                  const std::string& dumpName) {
    const json* now = tool(dump, info, dumpName);
    const json* before = tool(rest, info, "rest");
    if (now == nullptr || before == nullptr) {
        return;
    }
    const std::string who = std::string(info.className) + " in " + dumpName;
    if (now->value("picture", "") != info.restingPicture) {
        fail(who + " shows " + now->value("picture", ""));
    }
    if (!samePlace(*now, *before)) {
        fail(who + " is not on its slot");
    }
    if (now->value("scaleX", 0.0) != 1.0 || !now->value("visible", false)) {
        fail(who + " is not at its normal size or not shown");
    }
}

void expectHeld(const json& dump, const json& rest, const ToolInfo& info,
                const std::string& dumpName) {
    const json* now = tool(dump, info, dumpName);
    const json* before = tool(rest, info, "rest");
    if (now == nullptr || before == nullptr) {
        return;
    }
    const std::string who = std::string(info.className) + " in " + dumpName;
    if (now->value("picture", "") != info.heldPicture) {
        fail(who + " shows " + now->value("picture", "") + ", not its held picture");
    }
    if (now->value("y", 0.0) < before->value("y", 0.0) + 150) {
        fail(who + " was not lifted over the patient");
    }
    const json screen = now->value("screen", json::object());
    const double centreX = screen.value("x", -1.0) + screen.value("width", 0.0) / 2;
    if (centreX < 0 || centreX > 480) {
        fail(who + " is not on screen");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tool_run_check DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const json rest = load(dir, "tool_run_rest.json");
    for (const ToolInfo& info : ToolCatalog::all()) {
        expectAtRest(rest, rest, info, "rest");
        const std::string held = "tool_run_held_" + std::to_string(info.code) + ".json";
        expectHeld(load(dir, held), rest, info, held);
    }
    const ToolInfo& medicine = *ToolCatalog::find(1);
    const ToolInfo& toilet = *ToolCatalog::find(3);
    expectAtRest(load(dir, "tool_run_after_cancel.json"), rest, medicine, "after cancel");
    expectHeld(load(dir, "tool_run_held_again.json"), rest, toilet, "held again");
    const json final = load(dir, "tool_run_final.json");
    for (const ToolInfo& info : ToolCatalog::all()) {
        expectAtRest(final, rest, info, "final");
    }
    if (check.failures() == 0) {
        std::printf("tool run: all twelve tools picked up and back on their slots\n");
    }
    return check.failures() == 0 ? 0 : 1;
}
