// Checks the two state dumps of a scripted visit: one taken while the result
// card is up, one back in the waiting room.
//   visit_check CARD.json END.json POSITION CURES
// POSITION is the cured patient's place in the waiting room, CURES the
// number of heal sequences the visit must have played. Exit 0 when all holds;
// otherwise each failed check is printed.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "DumpCheck.h"

namespace {

using nlohmann::json;

int failures = 0;

void expect(bool ok, const std::string& what) {
    if (!ok) {
        std::cout << "visit_check: " << what << "\n";
        ++failures;
    }
}

bool load(const char* path, json& out) {
    std::ifstream in(path);
    if (!in) {
        std::cout << "visit_check: cannot read " << path << "\n";
        return false;
    }
    out = json::parse(in, nullptr, false);
    return !out.is_discarded();
}

int countNodes(const json& tree, const std::string& type) {
    return static_cast<int>(DumpCheck::findAll(tree, [&](const json& n) {
                                return n.value("type", "") == type;
                            }).size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cout << "usage: visit_check CARD.json END.json POSITION CURES\n";
        return 2;
    }
    json card;
    json end;
    if (!load(argv[1], card) || !load(argv[2], end)) {
        return 1;
    }
    const int position = std::atoi(argv[3]);
    const int cures = std::atoi(argv[4]);

    expect(card.value("running", "") == "ClinicRoomScene", "the card is not in the clinic room");
    expect(countNodes(card["tree"], "ResultLayer") == 1, "not exactly one result card");
    expect(end.value("running", "") == "CharacterSelectedScene",
           "the visit did not end in the waiting room");
    expect(countNodes(end["tree"], "ResultLayer") == 0, "a result card is still shown");
    for (int p = 1; p <= 7; ++p) {
        const int flag = end["store"].value("charClearFlag" + std::to_string(p), -1);
        expect(flag == (p == position ? 1 : 0),
               "clear mark " + std::to_string(p) + " is " + std::to_string(flag));
    }
    // Every sequence rings the first chime once; only the last one ends full.
    expect(DumpCheck::timesPlayed(end, "cure1.ogg") == cures,
           "heal sequences played: " + std::to_string(DumpCheck::timesPlayed(end, "cure1.ogg")));
    expect(DumpCheck::timesPlayed(end, "cure6_1.ogg") == 1,
           "the full ending did not play exactly once");
    expect(DumpCheck::timesPlayed(end, "cure6_2.ogg") == cures - 1,
           "wrong number of normal endings");
    return failures == 0 ? 0 : 1;
}
