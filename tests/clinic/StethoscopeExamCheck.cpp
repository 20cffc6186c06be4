// Checks the state dumps of the scripted examination
// (scripts/stethoscope_exam.txt): the buttons pop in once the note is put
// away, the zoom picker opens and closes, the chest piece dragged over the
// head, the lungs and the heart plays each sound (and only that one), it goes
// quiet when let go, and the note's last page shows the heart rate and the
// heartbeat picture. Usage: stethoscope_exam_check DIR en|ja. Exit 0 when
// all hold.
#include <cstdio>
#include <string>
#include <vector>

#include "DumpCheck.h"

namespace {

using json = DumpCheck::json;
using Match = DumpCheck::Match;

// Shared by the whole program: the checks report into it and carry on, and main reads its failure
// count for the exit code.
DumpCheck check("stethoscope exam");

void fail(const std::string& what) {
    check.fail(what);
}

json load(const std::string& dir, const std::string& name) {
    return check.load(dir, name, {"tree", "audio"});
}

std::vector<const json*> findAll(const json& from, const Match& match) {
    return DumpCheck::findAll(from, match);
}

const json* findType(const json& from, const std::string& type) {
    return DumpCheck::findType(from, type);
}

// The name is captured by value, so the matcher stays usable after the argument is gone. A node
// without a picture reads as "" and does not match a real file name.
Match picture(const std::string& name) {
    return [name](const json& n) { return n.value("picture", "") == name; };
}

// Looks at each node's own flag, where a missing one counts as hidden. An empty list gives false,
// so a negated call fails both when the node is absent and when it is there but hidden.
bool anyShown(const std::vector<const json*>& nodes) {
    for (const json* n : nodes) {
        if (n->value("visible", false)) {
            return true;
        }
    }
    return false;
}

// The button column's items (the menu's children) and its pulse sprites.
const json* column(const json& dump, const std::string& name) {
    // Null is returned after the failure is noted, so callers test the pointer and skip their
    // checks on the column. The name serves only to tell the dumps apart in the message.
    const json* found = findType(dump, "ButtonControlLayer");
    if (found == nullptr) {
        fail(name + ": no button column");
    }
    return found;
}

std::vector<const json*> columnItems(const json& col) {
    return findAll(col, [](const json& n) { return n.value("type", "") == "MenuItemSprite"; });
}

// Only direct children of the column count, so a Sprite nested deeper, such as inside the menu, is
// not taken for a pulse. The pointers refer into col, which must outlive them.
std::vector<const json*> columnPulses(const json& col) {
    std::vector<const json*> pulses;
    if (!col.contains("children")) {
        return pulses;
    }
    for (const json& child : col.at("children")) {
        if (child.value("type", "") == "Sprite") {
            pulses.push_back(&child);
        }
    }
    return pulses;
}

void checkButtons(const std::string& dir, const std::string& xRayOff) {
    const json note = load(dir, "exam_note.json");
    if (const json* col = column(note, "note")) {
        // While the note is up the items may exist but must be hidden; a column without items
        // passes too.
        if (anyShown(columnItems(*col))) {
            fail("the buttons show before the note is put away");
        }
    }
    const json pop = load(dir, "exam_pop.json");
    if (const json* col = column(pop, "pop-in")) {
        if (anyShown(columnItems(*col))) {
            fail("the buttons show while they pop in");
        }
        const auto pulses = columnPulses(*col);
        // The size is tested first, so pulses[1] is not read from a shorter list. The order
        // matters as well: the glass comes first, the X-ray button second.
        if (pulses.size() != 2 || !anyShown(pulses) ||
            pulses[0]->value("picture", "") != "dia_glass_1.png" ||
            pulses[1]->value("picture", "") != xRayOff) {
            fail("the two pulses are not popping in");
        }
    }
    const json shown = load(dir, "exam_buttons.json");
    if (const json* col = column(shown, "buttons")) {
        const auto items = columnItems(*col);
        // Both items must be visible here, not just one, and the pictures are compared only once
        // that holds, so one fault gives one message.
        if (items.size() != 2 || !anyShown(items) ||
            !(items[0]->value("visible", false) && items[1]->value("visible", false))) {
            fail("the buttons are not both shown after the pop-in");
        } else if (items[0]->value("picture", "") != "dia_glass_1.png" ||
                   items[1]->value("picture", "") != xRayOff) {
            fail("the buttons show " + items[0]->value("picture", "") + " and " +
                 items[1]->value("picture", ""));
        }
        // A pulse must be gone from the column, not merely hidden: an invisible Sprite child still
        // fails.
        if (!columnPulses(*col).empty()) {
            fail("a pulse is left after the pop-in");
        }
    }
}

void checkPicker(const std::string& dir) {
    const json open = load(dir, "exam_picker.json");
    const json* picker = findType(open, "ZoomLayer");
    if (picker == nullptr) {
        fail("the glass did not open the picker");
    } else {
        // The file name follows the icon number, so icon 3 is looked for as
        // "dia_useglassicon3_1.png". The search stays inside the picker, so the same picture
        // elsewhere in the scene does not count.
        for (int icon = 1; icon <= 5; ++icon) {
            const std::string file = "dia_useglassicon" + std::to_string(icon) + "_1.png";
            if (!anyShown(findAll(*picker, picture(file)))) {
                fail("the picker shows no " + file);
            }
        }
    }
    // The glass belongs to the button column and not to the picker, so the whole dump is searched.
    if (!anyShown(findAll(open, picture("dia_glass_2.png")))) {
        fail("the glass does not show it is pressed");
    }
    const json closed = load(dir, "exam_picker_closed.json");
    // Closing means the picker has left the tree; one that is only hidden still counts as open.
    if (findType(closed, "ZoomLayer") != nullptr) {
        fail("a tap beside the icons left the picker open");
    }
    if (!anyShown(findAll(closed, picture("dia_glass_1.png")))) {
        fail("the glass did not come back");
    }
}

std::vector<std::string> stethoscopeSounds(const json& dump) {
    std::vector<std::string> files;
    for (const json& effect : dump.at("audio").value("effects", json::array())) {
        const std::string file = effect.value("file", "");
        // The select sound carries the same "cyoushinki_" mark as the listening sounds, so it has
        // to be left out by its full name. Effects that are listed but not in the "playing" state
        // are dropped too.
        if (file.find("cyoushinki_") != std::string::npos && file != "8_cyoushinki_select.ogg" &&
            effect.value("state", "") == "playing") {
            files.push_back(file);
        }
    }
    return files;
}

bool played(const json& dump, const std::string& file) {
    return DumpCheck::timesPlayed(dump, file) > 0;
}

void checkListening(const std::string& dir) {
    const struct {
        const char* dump;
        const char* sound;
    } spots[] = {{"exam_head.json", "11_cyoushinki_head.ogg"},
                 {"exam_lung.json", "12_cyoushinki_lung.ogg"},
                 {"exam_heart.json", "13_cyoushinki_heart.ogg"}};
    for (const auto& spot : spots) {
        const json dump = load(dir, spot.dump);
        // stethoscopeSounds reads "audio" with at(), which needs the key to exist, so a dump
        // without it is passed over and the next spot is still checked.
        if (!dump.contains("audio")) {
            continue;
        }
        const auto sounds = stethoscopeSounds(dump);
        // Compares the whole list, so silence, a second sound left over from the spot before, and
        // the right sound playing twice at once all fail.
        if (sounds != std::vector<std::string>{spot.sound}) {
            fail(std::string(spot.dump) + ": " + std::to_string(sounds.size()) +
                 " stethoscope sounds playing, not just " + spot.sound);
        }
        if (!played(dump, spot.sound)) {
            fail(std::string(spot.dump) + ": " + spot.sound + " never played");
        }
        if (!anyShown(findAll(dump, picture("dia_Stethoscope_1.png")))) {
            fail(std::string(spot.dump) + ": no chest piece");
        }
    }
    const json back = load(dir, "exam_back.json");
    if (back.contains("audio") && !stethoscopeSounds(back).empty()) {
        fail("a stethoscope sound plays after the chest piece was let go");
    }
}

void checkLastPage(const std::string& dir) {
    const json dump = load(dir, "exam_page4.json");
    if (!dump.contains("store")) {
        fail("exam_page4.json has no store");
        return;
    }
    const json note = dump.at("store").value("note", json::object());
    // A missing field reads as false and fails like an unset one. The lungs have no flag in this
    // test; they are covered by the sound check alone.
    if (!note.value("earPhone", false) || !note.value("earFaceFlag", false) ||
        !note.value("earHeartFlag", false)) {
        fail("the note did not record the head and the heart");
    }
    // Only the first node with this page picture is judged and searched, so a visible later one
    // would not make up for a hidden first.
    const auto pages = findAll(dump, picture("dia_interview_bakimg_3.png"));
    if (pages.empty() || !pages.front()->value("visible", false)) {
        fail("the note's last page is not shown");
        return;
    }
    const json& page = *pages.front();
    // The expected picture comes from the store's own number, so the page is checked against the
    // recorded state and not a fixed value: heartTimerImgNo 2 asks for "dia_heatbeat2_1.png".
    const std::string beat =
        "dia_heatbeat" + std::to_string(note.value("heartTimerImgNo", 0)) + "_1.png";
    if (!anyShown(findAll(page, picture(beat)))) {
        fail("the last page does not show " + beat);
    }
    // The label must hold the number and nothing else: a heartTime of 80 matches the text "80" but
    // not "80 bpm".
    const std::string rate = std::to_string(note.value("heartTime", 0));
    if (!anyShown(findAll(page, [&](const json& n) {
            return n.value("type", "") == "Label" && n.value("text", "") == rate;
        }))) {
        fail("the last page does not show the heart rate " + rate);
    }
    if (!stethoscopeSounds(dump).empty()) {
        fail("a stethoscope sound still plays on the note's last page");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : ".";
    const std::string language = argc > 2 ? argv[2] : "en";
    // Any language other than "ja" takes the English picture, which is also the case when no
    // second argument is given.
    const std::string xRayOff =
        language == "ja" ? "dia_examitem2_2_jp.png" : "dia_examitem2_2_en.png";
    checkButtons(dir, xRayOff);
    checkPicker(dir);
    checkListening(dir);
    checkLastPage(dir);
    if (check.failures() == 0) {
        std::printf("stethoscope exam: all checks hold\n");
    }
    // The four checks run even after a failure, so one run reports on each of them before the exit
    // code becomes 1.
    return check.failures() == 0 ? 0 : 1;
}
