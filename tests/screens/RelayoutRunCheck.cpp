// Checks the dumps of scripts/relayout_run.txt: after each resize the
// screen shown is the one the taps led to, laid out for the new shape; the
// examination room keeps the shape it was built for.
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct Expected {
    const char* dump;
    const char* running;
    double height;  // the visible height the screen is laid out for
};

const Expected kExpected[] = {
    {"relayout_home_640.json", "HomeScene", 640},
    {"relayout_waiting_1120.json", "CharacterSelectedScene", 1120},
    {"relayout_room_held.json", "ClinicRoomScene", 1120},
};

bool check(const std::string& dir, const Expected& e) {
    std::ifstream in(dir + "/" + e.dump);
    if (!in) {
        std::fprintf(stderr, "%s: missing\n", e.dump);
        return false;
    }
    nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    if (dump.is_discarded()) {
        std::fprintf(stderr, "%s: not JSON\n", e.dump);
        return false;
    }
    const std::string running = dump.value("running", "");
    const nlohmann::json& tree = dump["tree"];
    const double width = tree.value("width", 0.0);
    const double height = tree.value("height", 0.0);
    bool ok = running == e.running && width == 480 && height == e.height;
    if (!ok) {
        std::fprintf(stderr, "%s: %s %gx%g, wanted %s 480x%g\n", e.dump, running.c_str(), width,
                     height, e.running, e.height);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : ".";
    bool ok = true;
    for (const Expected& e : kExpected) {
        ok = check(dir, e) && ok;
    }
    return ok ? 0 : 1;
}
