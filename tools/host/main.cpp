// The desktop host: plays the Java side and the GL surface. It starts the library as
// the Java side does, through the renderer's init with the frame size, steps the
// main loop at the animation interval, sends the app to the background and back on
// request, and prints the running scene's dump when it stops: after the given time,
// when the director ends, when the game ends the process, or on SIGINT/SIGTERM.
//
// There is no Java VM here, so the bridge finds none of its methods and answers
// from the engine's device stand-in, which the host sets from its options: by
// default no network (so entering the background ends the process, as on a device
// without network) and no MAC address.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "platform/NativeEntry.h"
#include "scenes/login/CheckUpdataView.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
volatile std::sig_atomic_t backgroundRequested = 0;
volatile std::sig_atomic_t foregroundRequested = 0;

void onStopSignal(int) { stopRequested = 1; }
void onBackgroundSignal(int) { backgroundRequested = 1; }
void onForegroundSignal(int) { foregroundRequested = 1; }

struct Options {
    int frameWidth = 960;
    int frameHeight = 640;
    double seconds = -1;  // until the director ends or a signal arrives
    double pauseAt = -1;  // none
    double resumeAt = -1;
    bool realTime = true;
    std::string resources = ".";
    std::string writable;
    int network = 0;
    std::string mac;
};

void usage(const char* program) {
    std::printf(
        "usage: %s [--frame WxH] [--seconds S] [--pause-at S] [--resume-at S] [--fast]\n"
        "          [--resources DIR] [--writable DIR] [--network TYPE] [--mac TEXT]\n"
        "  --frame WxH      GL surface size in pixels (default 960x640)\n"
        "  --seconds S      run for S seconds of game time, then stop (default: until the\n"
        "                   game ends or SIGINT/SIGTERM)\n"
        "  --pause-at S     send the app to the background after S seconds (also SIGUSR1)\n"
        "  --resume-at S    bring it back to the foreground after S seconds (also SIGUSR2)\n"
        "  --fast           step frames as fast as possible instead of in real time\n"
        "  --resources DIR  the packaged resources (default: the current folder)\n"
        "  --writable DIR   the writable folder (default: the user's data folder)\n"
        "  --network TYPE   the network type the device reports (default 0: none)\n"
        "  --mac TEXT       the device's MAC address (default: none)\n"
        "Without a network, going to the background ends the process, as on a device.\n",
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

bool parseSeconds(const char* text, double& out) {
    char* end = nullptr;
    out = text ? std::strtod(text, &end) : -1;
    return text && !*end && out >= 0;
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
        auto fail = [&](const char* message) {
            if (message) std::fprintf(stderr, "host: %s\n", message);
            exitCode = 2;
            return 1;
        };
        if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
            usage(argv[0]);
            exitCode = 0;
            return 1;
        } else if (!std::strcmp(arg, "--fast")) {
            options.realTime = false;
        } else if (!std::strcmp(arg, "--frame")) {
            const char* v = value(arg);
            if (!v || !parseFrame(v, options)) return fail("--frame wants WIDTHxHEIGHT in pixels");
        } else if (!std::strcmp(arg, "--seconds")) {
            if (!parseSeconds(value(arg), options.seconds)) return fail("--seconds wants a non-negative number");
        } else if (!std::strcmp(arg, "--pause-at")) {
            if (!parseSeconds(value(arg), options.pauseAt)) return fail("--pause-at wants a non-negative number");
        } else if (!std::strcmp(arg, "--resume-at")) {
            if (!parseSeconds(value(arg), options.resumeAt)) return fail("--resume-at wants a non-negative number");
        } else if (!std::strcmp(arg, "--resources")) {
            const char* v = value(arg);
            if (!v) return fail(nullptr);
            options.resources = v;
        } else if (!std::strcmp(arg, "--network")) {
            const char* v = value(arg);
            char* end = nullptr;
            const long type = v ? std::strtol(v, &end, 10) : -1;
            if (!v || *end || type < 0) return fail("--network wants a non-negative whole number");
            options.network = static_cast<int>(type);
        } else if (!std::strcmp(arg, "--mac")) {
            const char* v = value(arg);
            if (!v) return fail(nullptr);
            options.mac = v;
        } else if (!std::strcmp(arg, "--writable")) {
            const char* v = value(arg);
            if (!v) return fail(nullptr);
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

// What the launch set up, as the first lines of the host's own output.
void printLaunch(const Options& options) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size design = engine::GlView::getInstance()->getDesignResolutionSize();
    std::printf("host: rendererInit(%d, %d): design size %.2f x %.2f, content scale %.1f\n", options.frameWidth,
                options.frameHeight, design.width, design.height, director->getContentScaleFactor());
    std::printf("host: %u sprite frames cached\n", engine::SpriteFrameCache::getInstance()->count());
    std::printf("host: search paths:\n");
    for (const std::string& path : engine::Files::getInstance()->getSearchPaths()) std::printf("  %s\n", path.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    int exitCode = 0;
    if (parseOptions(argc, argv, options, exitCode)) return exitCode;

    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGUSR1, onBackgroundSignal);
    std::signal(SIGUSR2, onForegroundSignal);

    // The game ends the process when it goes to the background without network; the
    // host stops its loop instead, so that the dump still comes out.
    bool gameEnded = false;
    int gameStatus = 0;
    engine::Application::setExitHook([&](int status) {
        gameEnded = true;
        gameStatus = status;
    });

    engine::Device::getInstance()->setNetworkType(options.network);
    engine::Device::getInstance()->setMacAddress(options.mac);
    engine::Files* files = engine::Files::getInstance();
    files->setResourceRoot(options.resources);
    if (!options.writable.empty()) files->setWritablePath(options.writable);

    rendererInit(options.frameWidth, options.frameHeight);
    printLaunch(options);

    engine::Director* director = engine::Director::getInstance();
    const double interval = director->getAnimationInterval();
    auto next = std::chrono::steady_clock::now();
    double elapsed = 0;
    bool pauseDone = false;
    bool resumeDone = false;
    while (!stopRequested && !gameEnded && !director->isEnded() && (options.seconds < 0 || elapsed < options.seconds)) {
        if (backgroundRequested || (!pauseDone && options.pauseAt >= 0 && elapsed >= options.pauseAt)) {
            backgroundRequested = 0;
            pauseDone = true;
            std::printf("host: to the background at %.2f s\n", elapsed);
            std::fflush(stdout);
            engine::Application::getInstance()->enterBackground();
            if (gameEnded) break;
        }
        if (foregroundRequested || (!resumeDone && options.resumeAt >= 0 && elapsed >= options.resumeAt)) {
            foregroundRequested = 0;
            resumeDone = true;
            std::printf("host: to the foreground at %.2f s\n", elapsed);
            std::fflush(stdout);
            engine::Application::getInstance()->enterForeground();
        }
        director->mainLoop(static_cast<float>(interval));
        elapsed += interval;
        if (options.realTime) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(interval));
            std::this_thread::sleep_until(next);
        }
    }

    if (gameEnded) std::printf("host: the game ended the process with status %d\n", gameStatus);
    std::printf("== scene dump after %.2f s (%lu frames) ==\n%s", elapsed, director->getTotalFrames(),
                director->dumpRunningScene().c_str());
    std::fflush(stdout);
    native_entry::releaseApplication();
    engine::shutdownEngine();
    // A package download still running has been asked to stop; it ends before the
    // process does.
    for (int waited = 0; CheckUpdataView::runningWorkers() > 0 && waited < 500; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return gameEnded ? gameStatus : 0;
}
