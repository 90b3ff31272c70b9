// The desktop host: plays the Java side and the GL surface. It sizes the GL view,
// starts the application, steps the main loop at the animation interval for the
// given time or until the director ends, and prints the running scene's dump on
// exit or on SIGINT/SIGTERM.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "HostApplication.h"
#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onStopSignal(int) { stopRequested = 1; }

struct Options {
    int frameWidth = 960;
    int frameHeight = 640;
    double seconds = -1;  // until the director ends or a signal arrives
    bool realTime = true;
    std::string resources = ".";
    std::string writable;
};

void usage(const char* program) {
    std::printf(
        "usage: %s [--frame WxH] [--seconds S] [--fast] [--resources DIR] [--writable DIR]\n"
        "  --frame WxH      GL surface size in pixels (default 960x640)\n"
        "  --seconds S      run for S seconds of game time, then stop (default: until the\n"
        "                   game ends or SIGINT/SIGTERM)\n"
        "  --fast           step frames as fast as possible instead of in real time\n"
        "  --resources DIR  the packaged resources (default: the current folder)\n"
        "  --writable DIR   the writable folder (default: the user's data folder)\n",
        program);
}

bool parseFrame(const char* text, Options& options) {
    int w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(text, "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0) return false;
    options.frameWidth = w;
    options.frameHeight = h;
    return true;
}

// 0 on success, 1 when the program should stop with `exitCode`.
int parseOptions(int argc, char** argv, Options& options, int& exitCode) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "host: %s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
            usage(argv[0]);
            exitCode = 0;
            return 1;
        } else if (!std::strcmp(arg, "--fast")) {
            options.realTime = false;
        } else if (!std::strcmp(arg, "--frame")) {
            const char* v = value(arg);
            if (!v || !parseFrame(v, options)) {
                std::fprintf(stderr, "host: --frame wants WIDTHxHEIGHT in pixels\n");
                exitCode = 2;
                return 1;
            }
        } else if (!std::strcmp(arg, "--seconds")) {
            const char* v = value(arg);
            char* end = nullptr;
            options.seconds = v ? std::strtod(v, &end) : -1;
            if (!v || *end || options.seconds < 0) {
                std::fprintf(stderr, "host: --seconds wants a non-negative number\n");
                exitCode = 2;
                return 1;
            }
        } else if (!std::strcmp(arg, "--resources")) {
            const char* v = value(arg);
            if (!v) { exitCode = 2; return 1; }
            options.resources = v;
        } else if (!std::strcmp(arg, "--writable")) {
            const char* v = value(arg);
            if (!v) { exitCode = 2; return 1; }
            options.writable = v;
        } else {
            std::fprintf(stderr, "host: unknown option %s\n", arg);
            usage(argv[0]);
            exitCode = 2;
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    int exitCode = 0;
    if (parseOptions(argc, argv, options, exitCode)) return exitCode;

    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);

    engine::Files* files = engine::Files::getInstance();
    files->setResourceRoot(options.resources);
    if (!options.writable.empty()) files->setWritablePath(options.writable);

    engine::GlView::getInstance()->setFrameSize(static_cast<float>(options.frameWidth),
                                                static_cast<float>(options.frameHeight));
    {
        host::HostApplication application;
        application.run();

        engine::Director* director = engine::Director::getInstance();
        const double interval = director->getAnimationInterval();
        auto next = std::chrono::steady_clock::now();
        double elapsed = 0;
        while (!stopRequested && !director->isEnded() && (options.seconds < 0 || elapsed < options.seconds)) {
            director->mainLoop(static_cast<float>(interval));
            elapsed += interval;
            if (options.realTime) {
                next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(interval));
                std::this_thread::sleep_until(next);
            }
        }

        std::printf("== scene dump after %.2f s (%lu frames) ==\n%s", elapsed, director->getTotalFrames(),
                    director->dumpRunningScene().c_str());
        std::fflush(stdout);
        engine::shutdownEngine();
    }
    return 0;
}
