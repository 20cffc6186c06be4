#include "engine/platform/sdl/HeadlessShell.h"

#include <cstdio>

#include "engine/platform/AppIdentity.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/sdl/ShellHost.h"
#include "engine/platform/sdl/ShellSession.h"
#include "engine/scene/Director.h"

namespace engine {

int HeadlessShell::run(ScriptRunner& script) {
    ShellHost host(app_, session_.renderer());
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
        director.mainLoop(ScriptRunner::kFrameSeconds, drawAll);
    }
}

}  // namespace engine
