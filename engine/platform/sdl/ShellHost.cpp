#include "engine/platform/sdl/ShellHost.h"

#include "engine/platform/Application.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

bool ShellHost::saveScreenshot(const std::string& file, std::string& error) {
    return renderer_.saveScreenshot(file, error);
}

void ShellHost::enterBackground() {
    app_.enterBackground();
}

void ShellHost::enterForeground() {
    app_.enterForeground();
}

}  // namespace engine
