/*
 * Drives one automated run of the real game and turns the outcome into an exit status. Options,
 * resources, session and game launch are set up in that order, and a failure in one of them ends
 * the run early. A player is then stepped once per frame, headless or inside the window. Its own
 * problems, the faults found in the log and, outside the demo, the results of the checks go into
 * one list, and a played run passes only when that list is empty and the frame loop returned 0.
 */
#include "PlayerRun.h"

#include <cstdio>
#include <memory>

#include "CureBook.h"
#include "LogWatch.h"
#include "app/AbstractScene.h"
#include "app/AppDelegate.h"
#include "data/ConditionDataManager.h"
#include "engine/actions/Scheduler.h"
#include "engine/platform/sdl/ResourceRoot.h"
#include "engine/platform/sdl/ShellHost.h"
#include "engine/platform/sdl/ShellOptions.h"
#include "engine/platform/sdl/ShellSession.h"
#include "engine/platform/sdl/WindowShell.h"
#include "engine/scene/Director.h"

namespace {

// Headless time advances by this fixed step however long a frame really takes, so 60 frames are
// one second of game time; the frame limit in headless() counts on the same 60.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSkipped = 77;

void print(const char* format, const std::string& text) {
    std::printf(format, text.c_str());
    std::fflush(stdout);
}

void report(const Player& player) {
    int n = 0;
    for (const Player::Visit& visit : player.visits()) {
        ++n;
        std::printf(
            "visit %d: patient %d pattern %d cures %d cured %d card %d mark %d %.1f s | %s\n", n,
            visit.patient, visit.pattern, visit.cures, visit.cured ? 1 : 0, visit.card ? 1 : 0,
            visit.marked ? 1 : 0, visit.seconds, visit.levelsAfter.describe().c_str());
    }
    int k = 0;
    for (const PlayerLevels& levels : player.homeLevels()) {
        std::printf("home %d: %s\n", ++k, levels.describe().c_str());
    }
    std::fflush(stdout);
}

// The pointers lead into the strings of args, so args must outlive the result and must not be
// changed while it is in use. The closing null is not part of the argument count.
std::vector<char*> argvOf(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    return argv;
}

int headless(engine::ShellSession& session, AppDelegate& app, Player& player,
             const PlayerRun::Settings& settings) {
    engine::ShellHost host(app, session.output());
    if (!settings.shotDir.empty()) {
        // The callback keeps references to host and settings, so it may only be called while this
        // function runs. A screenshot that fails is printed but does not fail the run.
        player.setShots([&host, &settings](const std::string& name) {
            std::string error;
            if (!host.saveScreenshot(settings.shotDir + "/" + name + ".png", error)) {
                print("sunnyward_player: %s\n", error);
            }
        });
    }
    // One extra visit's worth of time is the slack: 7 visits of 60 seconds would give 8 * 60 * 60
    // = 28800 frames. Reaching the limit is not reported here; check() notices it because the
    // player is then not finished.
    const long limit =
        static_cast<long>((settings.player.visits + 1) * settings.player.visitSeconds * 60);
    engine::Director& director = engine::Director::instance();
    for (long frame = 0; frame < limit && !player.finished(); ++frame) {
        player.frame();
        director.mainLoop(kFrame, session.options().drawEveryFrame);
    }
    return 0;
}

int window(engine::ShellSession& session, AppDelegate& app, Player& player) {
    // The player runs inside the window's own frame loop, before every frame's
    // call-backs, at the pace a person can follow.
    engine::Scheduler& scheduler = engine::Director::instance().getScheduler();
    scheduler.schedule(
        &player, [&player](float) { player.frame(); }, "player", 0, false);
    const int status = engine::WindowShell(session, app).run(nullptr);
    // The scheduler belongs to the Director singleton and outlives the player, which is a local of
    // run(); an entry left behind would hold a dead reference.
    scheduler.unscheduleAllForTarget(&player);
    return status;
}

std::vector<int> playable() {
    std::vector<int> patterns;
    std::string why;
    for (int i = 0; i < CureBook::patternCount(); ++i) {
        if (CureBook::canPlayPattern(i, why)) {
            patterns.push_back(i);
        }
    }
    return patterns;
}

// The pattern table as the player sees it; the test registers one run per
// pattern, so the count it was given must still be right.
int listPatterns(int expected) {
    const int count = CureBook::patternCount();
    for (int i = 0; i < count; ++i) {
        std::string why;
        const bool can = CureBook::canPlayPattern(i, why);
        std::printf("pattern %d: %s\n", i, can ? "played" : ("not yet: " + why).c_str());
    }
    if (count != expected) {
        std::printf("PROBLEM: %d patterns in the table, %d runs registered\n", count, expected);
        return 1;
    }
    return 0;
}

}  // namespace

int PlayerRun::run(Settings settings, std::vector<std::string> shellArgs) {
    if (!settings.demo) {
        // Goes in after the program name, which must therefore already be the first element. The
        // argv pointers are taken afterwards, as an insertion could invalidate them.
        shellArgs.insert(shellArgs.begin() + 1, "--headless");
    }
    std::vector<char*> argv = argvOf(shellArgs);
    std::string error;
    std::optional<engine::ShellOptions> options =
        engine::ShellOptions::parse(static_cast<int>(shellArgs.size()), argv.data(), error);
    if (!options) {
        print("sunnyward_player: %s\n", error);
        return 2;
    }
    std::optional<std::string> root = engine::ResourceRoot::locate(options->resources, error);
    if (!root) {
        print("sunnyward_player: %s\n", error);
        return 1;
    }
    engine::ShellSession session(*options, *root);
    if (!session.open(error)) {
        print("sunnyward_player: %s\n", error);
        return 1;
    }
    AppDelegate app;
    if (!app.applicationDidFinishLaunching()) {
        print("sunnyward_player: %s\n", std::string("the game did not launch"));
        return 1;
    }
    if (settings.listPatterns >= 0) {
        const int status = listPatterns(settings.listPatterns);
        session.close();
        return status;
    }
    // Replaces the patterns given in the settings, and has to happen before the player is built
    // from them.
    if (settings.playablePatterns) {
        settings.player.patterns = playable();
    }
    if (settings.skipPattern >= 0) {
        std::string why;
        if (!CureBook::canPlayPattern(settings.skipPattern, why)) {
            print("SKIPPED: the player cannot cure this pattern yet: %s\n", why);
            session.close();
            return kSkipped;
        }
    }
    LogWatch logWatch;
    Player player(settings.player);
    int status =
        settings.demo ? window(session, app, player) : headless(session, app, player, settings);
    std::vector<std::string> problems = player.problems();
    for (const std::string& line : logWatch.faults()) {
        problems.push_back("the game logged: " + line);
    }
    // A demo is not held to the number of visits or to the levels; only the player's own problems,
    // logged faults and the window's status decide it.
    if (!settings.demo) {
        check(settings, player, problems);
    }
    report(player);
    for (const std::string& problem : problems) {
        print("PROBLEM: %s\n", problem);
    }
    AbstractScene::clearSceneList();
    session.close();
    // A failing status of the frame loop takes precedence over the problem list, which has been
    // printed by then.
    if (status != 0) {
        return status;
    }
    return problems.empty() ? 0 : 1;
}

void PlayerRun::check(const Settings& settings, const Player& player,
                      std::vector<std::string>& problems) {
    if (!player.finished()) {
        problems.push_back("the run did not finish in time");
    }
    const int played = static_cast<int>(player.visits().size());
    if (played < settings.player.visits) {
        problems.push_back("only " + std::to_string(played) + " of " +
                           std::to_string(settings.player.visits) + " visits played");
    }
    int n = 0;
    for (const Player::Visit& visit : player.visits()) {
        ++n;
        const std::string name = "visit " + std::to_string(n);
        if (!visit.cured || !visit.card || !visit.marked || visit.cures < 1) {
            problems.push_back(name + ": not cured, no card or no clear mark");
        }
        // Reported in both directions: a complaint left without a heal sequence, and a sequence
        // too many.
        if (visit.cures != visit.complaints) {
            problems.push_back(name + ": " + std::to_string(visit.cures) + " heal sequences for " +
                               std::to_string(visit.complaints) + " complaints");
        }
    }
    if (settings.expectHome && (player.homeReturns() < 1 || !player.sawAllMarksSet())) {
        problems.push_back("the waiting room did not empty with every clear mark set and go home");
    }
    if (settings.soak) {
        checkLevels(player, problems);
    }
}

void PlayerRun::checkLevels(const Player& player, std::vector<std::string>& problems) {
    // Patients differ, so each visit is held against the visit of the same
    // turn in the second round (the first round fills the caches that are
    // meant to stay), and each return home against the second one.
    const auto& visits = player.visits();
    const size_t round = 7;
    // Visits 1 to 14 are not compared, so a shorter run reports nothing here. Index 23 has 23 % 7
    // = 2 and is held against index 7 + 2 = 9, that is visit 24 against visit 10. The base stays
    // in the second round, so slow growth adds up instead of hiding in small steps.
    for (size_t i = 2 * round; i < visits.size(); ++i) {
        const PlayerLevels& base = visits[round + i % round].levelsAfter;
        for (const std::string& grown : visits[i].levelsAfter.grownOver(base)) {
            problems.push_back("after visit " + std::to_string(i + 1) + ": " + grown);
        }
    }
    const auto& homes = player.homeLevels();
    // Needs at least three returns home: the third, index 2, is the first one compared.
    for (size_t i = 2; i < homes.size(); ++i) {
        for (const std::string& grown : homes[i].grownOver(homes[1])) {
            problems.push_back("home " + std::to_string(i + 1) + ": " + grown);
        }
    }
}
