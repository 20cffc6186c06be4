// Checks the state dumps of the scripted X-ray walk (scripts/xray_walk.txt):
// the gauze hint for the nosebleed 20 s after the note, gone after it faded
// and back on a later tool page; the room sliding to the X-ray corner with
// the patient; the X-ray look of the room, the picker and every zoom view;
// the walk back with the nosebleed wiped on the way, healed only when the
// walk has ended. Usage: xray_walk_check DIR. Exit 0 when all hold.
#include <cstdio>
#include <string>
#include <vector>

#include "DumpCheck.h"

namespace {

using json = DumpCheck::json;
using Match = DumpCheck::Match;

DumpCheck check("xray walk");

void fail(const std::string& what) {
    check.fail(what);
}

json load(const std::string& dir, const std::string& name) {
    return check.load(dir, name, {"tree", "store"});
}

// Nodes shown on screen (visible with every ancestor) that match.
std::vector<const json*> shown(const json& from, const Match& match) {
    return DumpCheck::findShown(from, match);
}

bool shows(const json& from, const std::string& picture) {
    return !shown(from, [&](const json& n) { return n.value("picture", "") == picture; }).empty();
}

bool showsPrefix(const json& from, const std::string& prefix) {
    return !shown(from, [&](const json& n) {
                // With a start of 0, rfind can only match at the front, so this is a starts-with
                // test: dia_hit8_1.png matches the prefix dia_hit, while a name beginning with
                // dia_hint does not.
                return n.value("picture", "").rfind(prefix, 0) == 0;
            }).empty();
}

// The pointer leads into the searched dump, so it is good only while that dump lives; null means
// that nothing shown matched.
const json* first(const json& from, const Match& match) {
    const auto found = shown(from, match);
    return found.empty() ? nullptr : found.front();
}

// A missing store or a missing name reads as false.
bool flag(const json& dump, const char* name) {
    return dump.contains("store") && dump.at("store").value(name, false);
}

// The room picture's x (it slides during the walk).
double roomX(const json& dump) {
    const json* room =
        first(dump, [](const json& n) { return n.value("picture", "") == "dia_bakimg_1.png"; });
    return room != nullptr ? room->value("x", 0.0) : 0.0;
}

// The first entry with the disease's id decides. A disease that is not in the list counts as not
// cured.
bool cured(const json& dump, int disease) {
    for (const json& condition : dump.at("store").value("conditions", json::array())) {
        if (condition.value("diseaseId", 0) == disease) {
            return condition.value("clear", false);
        }
    }
    return false;
}

int timesPlayed(const json& dump, const std::string& file) {
    return DumpCheck::timesPlayed(dump, file);
}

constexpr int kNosebleed = 18;
constexpr int kSprain = 24;

void checkHints(const std::string& dir) {
    for (const char* name : {"hint.json", "hint_page4.json"}) {
        const json dump = load(dir, name);
        // A bubble picture whose name begins with the prefix will do, but the tool in it has to be
        // exactly dia_hit8_1.png. Both dumps are held to the same rule.
        if (!showsPrefix(dump, "dia_hint_hukidashi1_") || !shows(dump, "dia_hit8_1.png")) {
            fail(std::string(name) + ": no bubble with the gauze for the nosebleed");
        }
    }
    const json gone = load(dir, "hint_gone.json");
    // The prefixes are shorter than those above: no bubble and no tool of any kind may be left,
    // not just those of the nosebleed.
    if (showsPrefix(gone, "dia_hint_hukidashi") || showsPrefix(gone, "dia_hit")) {
        fail("the bubble or its tool is still there after fading");
    }
}

// home and corner are the room picture's x at rest at either end, measured by main from other
// dumps. The room slides to the left, so corner is the smaller one.
void checkWalkThere(const std::string& dir, double home, double corner) {
    const json walking = load(dir, "walk_there.json");
    if (!flag(walking, "isCheckMoving") || !flag(walking, "isClickXRay") ||
        flag(walking, "isXRay")) {
        fail("mid-walk: the store does not say a walk to the corner is under way");
    }
    const double x = roomX(walking);
    if (!(x < home && x > corner)) {
        fail("mid-walk: the room picture is not on its way (" + std::to_string(x) + ")");
    }
    const json there = load(dir, "xray_room.json");
    if (!flag(there, "isXRay") || flag(there, "isCheckMoving")) {
        fail("in the corner: X-ray mode is not on or the walk did not end");
    }
    // The ordinary body has to be gone as well; showing the two looks together would otherwise
    // pass.
    if (!shows(there, "chara1_body1_2.png") || !shows(there, "dia_zoom_heart_1.png") ||
        shows(there, "chara1_body1_1.png")) {
        fail("in the corner: the patient is not in its X-ray look");
    }
}

void checkViews(const std::string& dir) {
    const json picker = load(dir, "xray_picker.json");
    for (int icon = 1; icon <= 5; ++icon) {
        if (!shows(picker, "dia_useglassicon" + std::to_string(icon) + "_2.png")) {
            fail("the picker shows no X-ray icon " + std::to_string(icon));
        }
    }
    // Each row pairs a dump with the pictures its zoom view has to show, all of them; a further
    // view needs only another row.
    const struct {
        const char* dump;
        std::vector<std::string> pictures;
    } views[] = {
        {"xray_eyes.json", {"chara1_zoom_eye6_1.png"}},
        {"xray_mouth.json", {"dia1_zoom_mouse_2.png"}},
        {"xray_right_arm.json", {"dia_bakimg_arm2_2.png", "chara1_zoom_rightarm_2.png"}},
        {"xray_left_arm.json", {"dia_bakimg_arm1_2.png", "chara1_zoom_leftarm_2.png"}},
        {"xray_body.json", {"dia_zoom_int_4.png", "dia_zoom_int_2.png"}},
    };
    for (const auto& view : views) {
        const json dump = load(dir, view.dump);
        // The pictures are looked for below this layer only, so one shown elsewhere in the room
        // does not count.
        const json* zoom =
            first(dump, [](const json& n) { return n.value("type", "") == "CharacterZoomLayer"; });
        if (zoom == nullptr) {
            fail(std::string(view.dump) + ": no zoom view shown");
            // There is no layer to search, so the row ends with this one message and the next dump
            // is still checked.
            continue;
        }
        for (const std::string& picture : view.pictures) {
            if (!shows(*zoom, picture)) {
                fail(std::string(view.dump) + ": the view does not show " + picture);
            }
        }
    }
}

void checkWalkBackAndCure(const std::string& dir, double home) {
    const json back = load(dir, "walk_back.json");
    if (!flag(back, "isCheckMoving") || flag(back, "isXRay")) {
        fail("walking back: the store does not say a walk is under way");
    }
    if (!cured(back, kNosebleed) || !flag(back, "isCheckHealMoveXray")) {
        fail("walking back: the nosebleed was not cured and held for the walk's end");
    }
    // heal_bakimg_1.png serves as the sign of a running heal: absent here, present in healing.json
    // and gone again in after.json.
    if (shows(back, "heal_bakimg_1.png")) {
        fail("walking back: the heal began before the walk ended");
    }
    const json healing = load(dir, "healing.json");
    if (!shows(healing, "heal_bakimg_1.png")) {
        fail("the walk's end did not start the heal sequence");
    }
    if (flag(healing, "isCheckMoving") || flag(healing, "isCheckHealMoveXray")) {
        fail("after the walk: the walk or the held cure is still in the store");
    }
    // The comparison is exact: home was read from after.json, and the picture has to rest at the
    // same x in both dumps.
    if (roomX(healing) != home) {
        fail("after the walk: the room picture is not home");
    }
    const json after = load(dir, "after.json");
    if (shows(after, "heal_bakimg_1.png") || !cured(after, kNosebleed) || cured(after, kSprain)) {
        fail("after the heal: the room is not back with the sprain still to treat");
    }
    // One sound for the walk there and one for the walk back make 2.
    if (timesPlayed(after, "14_curtain_free.ogg") != 2) {
        fail("the curtain did not sound once each way");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: xray_walk_check DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    checkHints(dir);
    // The two ends come from dumps in which the room is at rest, and they are needed before
    // checkWalkThere can tell a walk under way from one that has not begun or has arrived.
    const double home = roomX(load(dir, "after.json"));
    const double corner = roomX(load(dir, "xray_room.json"));
    checkWalkThere(dir, home, corner);
    checkViews(dir);
    checkWalkBackAndCure(dir, home);
    if (check.failures() == 0) {
        std::printf("xray walk: all checks hold\n");
    }
    return check.failures() == 0 ? 0 : 1;
}
