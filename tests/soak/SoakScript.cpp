// Prints a long script of random touches for the headless game: taps,
// drags, two-finger presses, cancels, background/foreground and pauses,
// all over the window. Piped into `sunnyward --headless --script -`, it
// proves that no sequence of touches crashes the game or leaves it stuck
// in an error. Deterministic for a given seed.
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 800;

class SoakScript {
  public:
    explicit SoakScript(unsigned seed) : random_(seed) {}

    void print(int commands) {
        for (int i = 0; i < commands; ++i) {
            printOne();
        }
    }

  private:
    int x() { return std::uniform_int_distribution<int>(0, kWidth - 1)(random_); }
    int y() { return std::uniform_int_distribution<int>(0, kHeight - 1)(random_); }

    void printOne() {
        const int kind = std::uniform_int_distribution<int>(0, 99)(random_);
        if (kind < 60) {
            std::printf("tap %d %d\n", x(), y());
        } else if (kind < 75) {
            std::printf("drag %d %d %d %d 0.3\n", x(), y(), x(), y());
        } else if (kind < 85) {
            std::printf("down %d %d 1\ndown %d %d 2\nup %d %d 1\ncancel 2\n", x(), y(), x(), y(),
                        x(), y());
        } else if (kind < 90) {
            std::printf("background\nwait 0.5\nforeground\n");
        } else {
            static const char* const kWaits[] = {"0.1", "0.5", "1", "2", "6"};
            std::printf("wait %s\n", kWaits[std::uniform_int_distribution<int>(0, 4)(random_)]);
        }
    }

    std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv) {
    const unsigned seed = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 1;
    const int commands = argc > 2 ? std::atoi(argv[2]) : 4000;
    SoakScript(seed).print(commands);
    std::printf("quit\n");
    return 0;
}
