/*
 * Runs the frame loop without a window, with the script deciding when it ends. Before each frame
 * the script acts on the host, then any settled change of window size is turned into a new layout,
 * and last the director advances by one fixed step. A failed script gives status 1, and one that
 * is no longer running gives 0.
 */
#include "engine/platform/sdl/HeadlessShell.h"

#include <cstdio>

#include "engine/input/TouchDispatcher.h"
#include "engine/platform/AppIdentity.h"
#include "engine/platform/ResizeSettler.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/sdl/ShellHost.h"
#include "engine/platform/sdl/ShellSession.h"
#include "engine/scene/Director.h"

namespace engine {

int HeadlessShell::run(ScriptRunner& script) {
    ShellHost host(app_, session_.output());
    ResizeSettler settler(host.windowSize());
    bool pending = false;  // settled while a scene that cannot follow was up
    bool drawAll = session_.options().drawEveryFrame;
    Director& director = Director::instance();
    while (true) {
        ScriptRunner::Status status = script.beforeFrame(host);
        if (status == ScriptRunner::Status::Failed) {
            std::fprintf(stderr, "%s: %s\n", AppIdentity::current().name.c_str(),
                         script.error().c_str());
            return 1;
        }
        if (status != ScriptRunner::Status::Running) {
            return 0;
        }
        // settled() stands on the left so that it is called every frame; the other way round, a
        // pending layout would short-circuit it.
        pending = settler.settled(host.windowSize()) || pending;
        // The layout waits here, over several frames if need be, until the director's scenes can
        // follow the new size.
        if (pending && director.scenesFollowVisibleSize()) {
            // As in a window: a finger down on the old layout lets go.
            pending = false;
            director.getTouchDispatcher().cancelAllTouches();
            session_.relayoutFor(settler.laidOutFor());
        }
        director.mainLoop(ScriptRunner::kFrameSeconds, drawAll);
    }
}

}  // namespace engine
