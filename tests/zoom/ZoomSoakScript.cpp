// Prints a script for the headless game (480 x 800) that walks into the
// clinic room and then, again and again, opens a zoom view through the zoom
// button and the picker and pounds on it: taps, drags of the tools over the
// view (the toilet onto the belly among them), swipes, taps on the scroll
// arrow, two-finger presses, cancels, the X-ray button, background and
// foreground, and the zoom button to leave, often in the middle of what the
// view is doing. Piped into `sunnyward --headless --script -`, the run must
// end cleanly. Deterministic for a given seed.
//
//   zoom_soak_script SEED ROUNDS
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 800;
constexpr int kTopBand = 90;

// Window pixels (top-left) of the room's controls on a 480 x 800 screen.
constexpr int kGlass[] = {437, 600};
constexpr int kXRay[] = {437, 40};
constexpr int kArrow[] = {420, 133};
constexpr int kIcons[][2] = {{182, 160}, {240, 280}, {360, 533}, {120, 533}, {240, 480}};
constexpr int kToolRowY = 645;
constexpr int kToolXs[] = {120, 240, 360};

class ZoomSoakScript {
  public:
    explicit ZoomSoakScript(unsigned seed) : random_(seed) {}

    void print(int rounds) {
        enterTheRoom();
        for (int i = 0; i < rounds; ++i) {
            openAView();
            const int actions = pick(3, 25);
            for (int a = 0; a < actions; ++a) {
                actOnTheView();
            }
            std::printf("tap %d %d\nwait %s\n", kGlass[0], kGlass[1], pickWait());
        }
        std::printf("quit\n");
    }

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    int x() { return pick(0, kWidth - 1); }
    // Below the note's tab and the pause button: the storm is for the zoom
    // views, not for the note.
    int y() { return pick(kTopBand, kHeight - 1); }
    const char* pickWait() {
        static const char* const kWaits[] = {"0", "0.1", "0.4", "1", "3"};
        return kWaits[pick(0, 4)];
    }

    // Splash, home, the waiting room, patient 1, the note put away.
    static void enterTheRoom() {
        std::printf(
            "wait 1\ntap 240 400\nwait 8\ntap 240 591\nwait 1\ntap 240 400\nwait 10\n"
            "tap 80 571\nwait 15.3\ntap 240 400\nwait 2\n");
    }

    void openAView() {
        const int* icon = kIcons[pick(0, 4)];
        std::printf("tap %d %d\nwait 0.6\ntap %d %d\nwait %s\n", kGlass[0], kGlass[1], icon[0],
                    icon[1], pickWait());
    }

    void actOnTheView() {
        const int kind = pick(0, 99);
        if (kind < 25) {
            std::printf("tap %d %d\n", x(), y());
        } else if (kind < 50) {
            // A tool dragged over the view; often the toilet onto the belly.
            const int tool = kToolXs[pick(0, 2)];
            std::printf("drag %d %d %d %d %s\n", tool, kToolRowY, x(), pick(100, 600),
                        kind < 35 ? "0.6" : "0.2");
        } else if (kind < 60) {
            const int from = pick(200, 600);
            std::printf("drag 240 %d 240 %d 0.15\n", from, kind < 55 ? from - 150 : from + 150);
        } else if (kind < 70) {
            std::printf("tap %d %d\n", kArrow[0], kArrow[1]);
        } else if (kind < 78) {
            std::printf("down %d %d 1\ndown %d %d 2\nup %d %d 1\ncancel 2\n", x(), y(), x(), y(),
                        x(), y());
        } else if (kind < 82) {
            std::printf("tap %d %d\n", kXRay[0], kXRay[1]);
        } else if (kind < 86) {
            std::printf("background\nwait 0.3\nforeground\n");
        } else if (kind < 90) {
            // Leave and come back at once.
            std::printf("tap %d %d\n", kGlass[0], kGlass[1]);
            openAView();
        } else {
            std::printf("wait %s\n", pickWait());
        }
    }

    std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv) {
    const unsigned seed = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 1;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 200;
    ZoomSoakScript(seed).print(rounds);
    return 0;
}
