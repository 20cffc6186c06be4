/*
 * Carries out a script's requests on the running application and its SDL output. Screenshots and
 * lifecycle calls are passed straight on, while a resize takes one of two paths: headless it only
 * changes a remembered size, which windowSize() then reports in place of the output's own.
 */
#include "engine/platform/sdl/ShellHost.h"

#include <SDL.h>

#include "engine/platform/Application.h"
#include "engine/platform/sdl/SdlOutput.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

ShellHost::ShellHost(Application& app, SdlOutput& output)
    : app_(app), output_(output), pretended_(output.outputSize()) {}

bool ShellHost::saveScreenshot(const std::string& file, std::string& error) {
    return output_.renderer().saveScreenshot(file, error);
}

void ShellHost::enterBackground() {
    app_.enterBackground();
}

void ShellHost::enterForeground() {
    app_.enterForeground();
}

bool ShellHost::resize(int width, int height, std::string& error) {
    if (width < 1 || height < 1) {
        error = "a window size must be at least 1 x 1";
        return false;
    }
    if (output_.isHeadless()) {
        pretended_ = Size(static_cast<float>(width), static_cast<float>(height));
        return true;
    }
    // SDL keeps a fullscreen window at the display mode's size, so fullscreen is left before the
    // new size is set.
    if (output_.isFullscreen()) {
        output_.setFullscreen(false);
    }
    SDL_SetWindowSize(output_.window(), width, height);
    return true;
}

Size ShellHost::windowSize() const {
    return output_.isHeadless() ? pretended_ : output_.outputSize();
}

}  // namespace engine
