/*
 * Registers the live application object, runs its launch callback a single time and sends a
 * process exit either to a hook or to std::exit.
 */
#include "engine/scene/Application.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

Application* Application::instance_ = nullptr;

namespace {

std::function<void(int)>& exitHook() {
    static std::function<void(int)> hook;
    return hook;
}

}  // namespace

Application::Application() {
    if (instance_) warn("Application: a second application object replaces the first");
    instance_ = this;
}

Application::~Application() {
    // An object that a newer one has replaced must leave the newer registration alone.
    if (instance_ == this) instance_ = nullptr;
}

bool Application::run() {
    if (!launched_) {
        // Set before the callback, so a nested run() returns false instead of launching again.
        launched_ = true;
        launchResult_ = onLaunchFinished();
    }
    return launchResult_;
}

void Application::exitProcess(int status) {
    if (exitHook()) {
        exitHook()(status);
        return;
    }
    std::exit(status);
}

void Application::setExitHook(std::function<void(int)> hook) { exitHook() = std::move(hook); }

}  // namespace engine
