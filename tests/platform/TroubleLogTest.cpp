// The engine's reports of trouble: a missing or broken file, or a device
// that cannot be used, gives one line at warning or error priority that
// says what failed and names the file (or the device).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/sdl/MixerDevice.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SettingsFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Label.h"

using namespace engine;
using namespace platformtest;

namespace {

struct Line {
    Log::Priority priority;
    std::string tag;
    std::string message;
};

// Every line logged while it lives, with its priority.
class PriorityCapture {
  public:
    PriorityCapture() {
        Log::setSink([this](Log::Priority p, const std::string& tag, const std::string& m) {
            lines_.push_back(Line{p, tag, m});
        });
    }
    ~PriorityCapture() { Log::setSink({}); }
    const std::vector<Line>& lines() const { return lines_; }

  private:
    std::vector<Line> lines_;
};

void writeText(const std::string& path, const char* text) {
    FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(text, f);
    std::fclose(f);
}

// Opens the mixer on a driver that does not exist: the engine falls back to
// SDL's dummy driver and says why. The shell's dummy mixer is back after.
void openMissingAudioDriver() {
    const char* env = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = env != nullptr ? env : "";
    MixerDevice::close();
    unsetenv("SDL_AUDIODRIVER");  // the variable would win over the hint
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "nosuchdriver");
    std::string error;
    EXPECT_TRUE(MixerDevice::open(false, error)) << error;
    EXPECT_EQ(MixerDevice::driverName(), "dummy");
    MixerDevice::close();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    setenv("SDL_AUDIODRIVER", saved.empty() ? "dummy" : saved.c_str(), 1);
    EXPECT_TRUE(MixerDevice::open(true, error)) << error;
}

struct TroubleCase {
    const char* name;
    // Brings the trouble about in the engine's resource folder.
    std::function<void(const TempDir&)> provoke;
    Log::Priority priority;
    // Words the line must hold: the file (or device) and what went wrong.
    std::vector<std::string> says;
};

// Keeps ctest's test list readable: the case's name instead of its bytes.
void PrintTo(const TroubleCase& trouble, std::ostream* out) {
    *out << trouble.name;
}

const TroubleCase kCases[] = {
    {"MissingPicture",
     [](const TempDir&) { Sprite::create("nowhere.png"); },
     Log::Priority::Warn,
     {"nowhere.png", "missing picture"}},
    {"BrokenPicture",
     [](const TempDir& dir) {
         writeText(dir.file("broken.png"), "not a png");
         Sprite::create("broken.png");
     },
     Log::Priority::Warn,
     {"broken.png", "cannot load picture", "decoding failed"}},
    {"MissingTable",
     [](const TempDir&) { PropertyList::readFile("absent.plist"); },
     Log::Priority::Warn,
     {"absent.plist", "not found"}},
    {"BrokenTable",
     [](const TempDir& dir) {
         writeText(dir.file("broken.plist"), "<plist><dict><key>a</key>");
         PropertyList::readFile("broken.plist");
     },
     Log::Priority::Warn,
     {"broken.plist", "malformed"}},
    {"MissingSound",
     [](const TempDir&) { AudioEngine::instance().playEffect("silent.ogg"); },
     Log::Priority::Warn,
     {"silent.ogg", "not found"}},
    {"BrokenSound",
     [](const TempDir& dir) {
         writeText(dir.file("broken.ogg"), "this is not an ogg stream");
         AudioEngine::instance().playEffect("broken.ogg");
     },
     Log::Priority::Warn,
     {"broken.ogg"}},
    {"MissingFont",
     [](const TempDir&) {
         Label* label = Label::create("hello", "fonts/nosuch.ttf", 20);
         ASSERT_NE(label, nullptr);
         label->getContentSize();
     },
     Log::Priority::Warn,
     {"nosuch.ttf", "not found"}},
    {"SettingsNotSaved",
     [](const TempDir& dir) {
         SettingsFile::write(dir.file("no/such/folder/settings.json"), {{"level", "3"}});
     },
     Log::Priority::Error,
     {"settings.json", "cannot write settings", "No such file"}},
    {"StateDumpNotWritten",
     [](const TempDir& dir) { StateDump::instance().writeFile(dir.file("no/dir/state.json")); },
     Log::Priority::Error,
     {"state.json", "cannot write", "No such file"}},
    {"NoAudioDevice",
     [](const TempDir&) { openMissingAudioDriver(); },
     Log::Priority::Warn,
     {"nosuchdriver", "audio: no device", "dummy driver"}},
};

class TroubleLogTest : public ::testing::TestWithParam<TroubleCase> {};

TEST_P(TroubleLogTest, GivesOneLineAtItsPriorityNamingWhatFailed) {
    HeadlessEngine engine(RendererChoice::Software);
    ASSERT_TRUE(engine.ok()) << engine.error();
    const TroubleCase& c = GetParam();
    {
        PriorityCapture log;
        c.provoke(engine.resources());
        ASSERT_EQ(log.lines().size(), 1u) << c.name;
        const Line& line = log.lines()[0];
        EXPECT_EQ(line.priority, c.priority) << line.message;
        EXPECT_EQ(line.tag, Log::defaultTag());
        for (const std::string& word : c.says) {
            EXPECT_NE(line.message.find(word), std::string::npos)
                << "\"" << line.message << "\" does not say " << word;
        }
    }
    TextureCache::instance().removeAll();
}

INSTANTIATE_TEST_SUITE_P(Engine, TroubleLogTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
