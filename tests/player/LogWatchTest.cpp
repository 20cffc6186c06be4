// The player's run fails on a log line that tells of a fault; the game's
// ordinary chatter passes.
#include <gtest/gtest.h>

#include "LogWatch.h"
#include "engine/platform/Log.h"

namespace {

// Checks each line twice: directly through isFault, and by logging it while a watch is listening.
TEST(LogWatchTest, KeepsTheLinesThatTellOfAFault) {
    struct Case {
        const char* line;
        bool fault;
    };
    const Case cases[] = {
        {"cannot load picture \"dia_zoom_eye.png\"", true},
        {"Missing sound play_9_rentgen_switch_effect.ogg", true},
        {"decode error in hsproom.ogg", true},
        {"touch on fake item", false},
        {"Distance:9.226810", false},
        {"heal character ", false},
    };
    LogWatch watch;
    size_t faults = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(LogWatch::isFault(c.line), c.fault) << c.line;
        // Logged at debug level, so the wording alone has to mark the line as a fault.
        engine::logDebug("Sunnyward", "%s", c.line);
        faults += c.fault ? 1 : 0;
        // The expected total runs 1, 2, 3 and then stays at 3, which shows that ordinary lines add
        // nothing.
        ASSERT_EQ(watch.faults().size(), faults) << c.line;
    }
    EXPECT_EQ(watch.faults().front(), cases[0].line);
}

TEST(LogWatchTest, EveryWarningOrErrorLineIsAFault) {
    LogWatch watch;
    engine::Log::info("Engine", "renderer software, 480x800");
    engine::Log::warn("Engine", "addChild: Sprite already has a parent");
    engine::Log::error("Engine", "state dump: cannot write /x/state.json: No such file");
    // The info line is not kept, so the warning comes first and the error second.
    ASSERT_EQ(watch.faults().size(), 2u);
    EXPECT_EQ(watch.faults()[0], "addChild: Sprite already has a parent");
}

}  // namespace
