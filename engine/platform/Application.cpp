/*
 * Tracks the one live application and turns the shell's pause and resume calls into lifecycle
 * callbacks that strictly alternate.
 */
#include "engine/platform/Application.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
Application* g_current = nullptr;
}

Application::Application() {
    g_current = this;
}

Application::~Application() {
    // An older object must not clear the pointer of a newer one.
    if (g_current == this) {
        g_current = nullptr;
    }
}

void Application::enterBackground() {
    if (inBackground_) {
        return;
    }
    // Set before the callback, so a nested call returns at once.
    inBackground_ = true;
    Director::instance().getTouchDispatcher().cancelAllTouches();
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (!inBackground_) {
        return;
    }
    inBackground_ = false;
    applicationWillEnterForeground();
}

Application* Application::current() {
    return g_current;
}

}  // namespace engine
