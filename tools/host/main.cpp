// The desktop host: plays the Java side and the GL surface. It starts the library as
// the Java side does, through the renderer's init with the frame size, steps the
// main loop at the animation interval, sends the app to the background and back on
// request, and prints the running scene's dump when it stops: after the given time,
// when the director ends, when the game ends the process, or on SIGINT/SIGTERM.
//
// Asked for pictures, it turns the engine's drawing on: `--screenshot FILE.png`
// saves the last frame when it stops, `--screenshot-at S` one more after S seconds
// of game time (FILE-Ss.png); `--window` shows the frames live in a desktop window
// whose mouse and keys act as the device's touches and keyboard, and closing it
// stops the host as the Java side's shutdown does.
//
// Scripted taps go through the screens without a hand on the mouse: `--tap-at S X Y`
// taps a design point after S seconds of game time, `--tap-text S TEXT` the node
// showing TEXT (as the scene dump writes it) once it is shown after S seconds (see
// host_script/HostScript.h).
//
// `--open PAGE` opens pages of the game one after another once the map stands,
// each the way the game opens it, reaches the screens that rows, buttons and
// results open with taps from their pages, and saves a picture of each with a
// contact sheet beside them (see host_script/ScreenGallery.h); the host stops when
// the last one has had its turn.
//
// There is no Java VM here, so the bridge finds none of its methods and answers
// from the engine's device stand-in, which the host sets from its options: by
// default no network (so entering the background ends the process, as on a device
// without network) and no MAC address.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "host_script/HostScript.h"
#include "host_script/ScreenGallery.h"
#include "platform/NativeEntry.h"
#include "scenes/login/CheckUpdataView.h"
#if HOST_HAS_WINDOW
#include "host_window/HostWindow.h"
#endif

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
    std::string screenshot;               // at the end; none
    std::vector<double> screenshotTimes;  // more, in ascending order
    bool window = false;
    struct Tap {
        double at;
        bool onText;
        engine::Point point;
        std::string text;
    };
    std::vector<Tap> taps;  // in the order given
    std::vector<std::string> pages;  // for the gallery, in the order given
    std::string pagesFolder = ".";
    bool resumeGallery = false;
    double settle = ScreenGallery::kDefaultSettleSeconds;
};

constexpr const char* kDefaultScreenshot = "screenshot.png";

void usage(const char* program) {
    std::printf(
        "usage: %s [--frame WxH] [--seconds S] [--pause-at S] [--resume-at S] [--fast]\n"
        "          [--resources DIR] [--writable DIR] [--network TYPE] [--mac TEXT]\n"
        "          [--screenshot FILE.png] [--screenshot-at S]... [--window]\n"
        "          [--tap-at S X Y]... [--tap-text S TEXT]...\n"
        "          [--open PAGE]... [--open-into DIR] [--open-resume] [--settle S]\n"
        "          [--list-pages]\n"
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
        "  --screenshot FILE.png\n"
        "                   draw the frames and save the last one as a PNG when the\n"
        "                   host stops\n"
        "  --screenshot-at S\n"
        "                   also save the frame after S seconds, as FILE-Ss.png (FILE\n"
        "                   from --screenshot, else %s); may be given again\n"
        "  --window         show the frames in a window: the left mouse button is a\n"
        "                   finger, keys type into the edit box being edited, closing\n"
        "                   the window stops the host (%s)\n"
        "  --tap-at S X Y   tap the design point X,Y (from the bottom left) after S\n"
        "                   seconds; may be given again\n"
        "  --tap-text S TEXT\n"
        "                   tap the node showing TEXT (a text or frame name as the scene\n"
        "                   dump writes it) once it stands shown after S seconds; waits\n"
        "                   for it as long as the run lasts; may be given again\n"
        "  --open PAGE      once the game stands on its map, open the page (a screen of the\n"
        "                   screen cache, a tab of a tab bar, a dialog) the way the game\n"
        "                   does, or reach the screen (one that a row, a button or a\n"
        "                   result opens) with taps from its page, let it settle, save it\n"
        "                   as DIR/PAGE.png and list it on DIR/index.html, with a line for\n"
        "                   one that does not open or logs an error; may be given again,\n"
        "                   \"all\" for every one; scripted taps not made by the first\n"
        "                   are given up; the host stops after the last\n"
        "  --open-into DIR  the folder of the pictures and the sheet (default: the current\n"
        "                   folder; it must exist)\n"
        "  --open-resume    go on from the gallery DIR holds: the new pictures join its\n"
        "                   sheet, which counts the screens of both (another device's)\n"
        "  --settle S       seconds each page is given before its picture (default %g)\n"
        "  --list-pages     print the pages and reached screens --open knows, all of them\n"
        "                   in the order \"all\" takes them, those only a young role\n"
        "                   outside a clan sees, and the screen cache's screens\n"
        "Without a network, going to the background ends the process, as on a device.\n",
        program, kDefaultScreenshot,
#if HOST_HAS_WINDOW
        "SDL_VIDEODRIVER chooses SDL's video driver"
#else
        "not in this build: SDL2 was not found"
#endif
        , ScreenGallery::kDefaultSettleSeconds);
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
    return text && *text && !*end && out >= 0;
}

bool parseCoordinate(const char* text, float& out) {
    char* end = nullptr;
    const double value = text ? std::strtod(text, &end) : 0;
    out = static_cast<float>(value);
    return text && *text && !*end && std::isfinite(value);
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
        } else if (!std::strcmp(arg, "--screenshot")) {
            const char* v = value(arg);
            if (!v || !*v) return fail("--screenshot wants a file name");
            options.screenshot = v;
        } else if (!std::strcmp(arg, "--screenshot-at")) {
            double at = 0;
            if (!parseSeconds(value(arg), at)) return fail("--screenshot-at wants a non-negative number");
            options.screenshotTimes.push_back(at);
        } else if (!std::strcmp(arg, "--tap-at")) {
            Options::Tap tap{0, false, {}, {}};
            if (!parseSeconds(value(arg), tap.at)) return fail("--tap-at wants S X Y: a non-negative time first");
            if (!parseCoordinate(value(arg), tap.point.x) || !parseCoordinate(value(arg), tap.point.y)) {
                return fail("--tap-at wants S X Y: a design point after the time");
            }
            options.taps.push_back(tap);
        } else if (!std::strcmp(arg, "--tap-text")) {
            Options::Tap tap{0, true, {}, {}};
            if (!parseSeconds(value(arg), tap.at)) return fail("--tap-text wants S TEXT: a non-negative time first");
            const char* text = value(arg);
            if (!text || !*text) return fail("--tap-text wants S TEXT: a text after the time");
            tap.text = text;
            options.taps.push_back(tap);
        } else if (!std::strcmp(arg, "--open")) {
            const char* v = value(arg);
            if (!v || !*v) return fail("--open wants a page name (see --list-pages)");
            std::vector<std::string> known = ScreenGallery::pageNames();
            for (const std::string& name : ScreenGallery::reachedNames()) known.push_back(name);
            for (const std::string& name : ScreenGallery::youngNames()) known.push_back(name);
            if (std::strcmp(v, "all") && std::find(known.begin(), known.end(), v) == known.end()) {
                std::fprintf(stderr, "host: --open %s: no such page (see --list-pages)\n", v);
                exitCode = 2;
                return 1;
            }
            options.pages.push_back(v);
        } else if (!std::strcmp(arg, "--open-into")) {
            const char* v = value(arg);
            if (!v || !*v) return fail("--open-into wants a folder");
            options.pagesFolder = v;
        } else if (!std::strcmp(arg, "--open-resume")) {
            options.resumeGallery = true;
        } else if (!std::strcmp(arg, "--settle")) {
            if (!parseSeconds(value(arg), options.settle)) return fail("--settle wants a non-negative number");
        } else if (!std::strcmp(arg, "--list-pages")) {
            std::printf("pages:");
            for (const std::string& page : ScreenGallery::pageNames()) std::printf(" %s", page.c_str());
            std::printf("\nreached:");
            for (const std::string& screen : ScreenGallery::reachedNames()) std::printf(" %s", screen.c_str());
            std::printf("\nentries:");
            for (const std::string& name : ScreenGallery::entryNames()) std::printf(" %s", name.c_str());
            std::printf("\nyoung:");
            for (const std::string& name : ScreenGallery::youngNames()) std::printf(" %s", name.c_str());
            std::printf("\nscreens:");
            for (const std::string& screen : ScreenGallery::tableScreens()) std::printf(" %s", screen.c_str());
            std::printf("\n");
            exitCode = 0;
            return 1;
        } else if (!std::strcmp(arg, "--window")) {
#if HOST_HAS_WINDOW
            options.window = true;
#else
            return fail("--window is not in this build: SDL2 was not found when it was configured");
#endif
        } else {
            std::fprintf(stderr, "host: unknown option %s\n", arg);
            usage(argv[0]);
            exitCode = 2;
            return 1;
        }
    }
    std::sort(options.screenshotTimes.begin(), options.screenshotTimes.end());
    return 0;
}

bool drawing(const Options& options) {
    return options.window || !options.screenshot.empty() || !options.screenshotTimes.empty() || !options.pages.empty();
}

// "shot.png" at 1.5 s is "shot-1.5s.png".
std::string screenshotPath(const Options& options, double at) {
    std::string base = options.screenshot.empty() ? kDefaultScreenshot : options.screenshot;
    const size_t dot = base.rfind('.');
    const size_t slash = base.rfind('/');
    std::string extension = ".png";
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        extension = base.substr(dot);
        base.erase(dot);
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "-%gs", at);
    return base + seconds + extension;
}

// True when the picture was saved; a line either way.
bool saveScreenshot(const std::string& path, double elapsed) {
    engine::Renderer* renderer = engine::Renderer::getInstance();
    if (renderer->getFrame().empty()) {
        std::fprintf(stderr, "host: no frame was drawn before %.2f s, so no screenshot %s\n", elapsed, path.c_str());
        return false;
    }
    std::string error;
    if (!renderer->saveFrame(path, &error)) {
        std::fprintf(stderr, "host: cannot save the screenshot %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    std::printf("host: screenshot %s (%d x %d) at %.2f s\n", path.c_str(), renderer->getFrame().width(),
                renderer->getFrame().height(), elapsed);
    std::fflush(stdout);
    return true;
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

#if HOST_HAS_WINDOW
    std::unique_ptr<HostWindow> window;
    if (options.window) {
        std::string error;
        window = HostWindow::open(options.frameWidth, options.frameHeight, "zelk", &error);
        if (!window) {
            std::fprintf(stderr, "host: cannot open a window: %s\n", error.c_str());
            return 2;
        }
    }
#endif
    // On before the launch, so that what it draws ahead of the first frame (render
    // targets) has pixels.
    if (drawing(options)) engine::Renderer::getInstance()->setDrawingEnabled(true);

    rendererInit(options.frameWidth, options.frameHeight);
    printLaunch(options);

    HostScript script([](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    for (const Options::Tap& tap : options.taps) {
        if (tap.onText) {
            script.tapOn(tap.at, tap.text);
        } else {
            script.tapAt(tap.at, tap.point);
        }
    }

    ScreenGallery gallery(
        options.pagesFolder, options.settle,
        [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        },
        options.resumeGallery);
    gallery.select(options.pages, nullptr);

    engine::Director* director = engine::Director::getInstance();
    const double interval = director->getAnimationInterval();
    auto next = std::chrono::steady_clock::now();
    double elapsed = 0;
    bool pauseDone = false;
    bool resumeDone = false;
    bool screenshotsSaved = true;
    size_t nextScreenshot = 0;
    while (!stopRequested && !gameEnded && !director->isEnded() && (options.seconds < 0 || elapsed < options.seconds)) {
#if HOST_HAS_WINDOW
        if (window && !window->pumpEvents()) {
            std::printf("host: the window was closed at %.2f s\n", elapsed);
            break;
        }
#endif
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
#if HOST_HAS_WINDOW
        if (window) window->present(engine::Renderer::getInstance()->getFrame());
#endif
        // Each after the first frame that ends at or past its time.
        while (nextScreenshot < options.screenshotTimes.size() && elapsed + 1e-9 >= options.screenshotTimes[nextScreenshot]) {
            const double at = options.screenshotTimes[nextScreenshot++];
            screenshotsSaved &= saveScreenshot(screenshotPath(options, at), elapsed);
        }
        script.afterFrame(elapsed);
        if (!gallery.empty()) {
            gallery.afterFrame(elapsed);
            // The gallery's own taps go through the screens from here on; a
            // scripted tap still waiting (the road's "OK") would press whatever
            // button of its text comes next.
            if (gallery.started()) script.giveUp();
            if (gallery.done()) {
                std::printf("host: the gallery is done at %.2f s: %d pictures, %d of %zu screens, %d not opened, "
                            "not reached or with errors, %d showing a text key\n",
                            elapsed, gallery.savedCount(), gallery.shownScreenCount(),
                            ScreenGallery::tableScreens().size(), gallery.failedCount(), gallery.keyedCount());
                break;
            }
        }
        if (options.realTime) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(interval));
            std::this_thread::sleep_until(next);
        }
    }

    for (; nextScreenshot < options.screenshotTimes.size(); ++nextScreenshot) {
        std::fprintf(stderr, "host: stopped at %.2f s, before the screenshot at %g s\n", elapsed,
                     options.screenshotTimes[nextScreenshot]);
        screenshotsSaved = false;
    }
    if (!options.screenshot.empty()) screenshotsSaved &= saveScreenshot(options.screenshot, elapsed);
    script.finish();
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
#if HOST_HAS_WINDOW
    window.reset();
#endif
    if (gameEnded) return gameStatus;
    return screenshotsSaved ? 0 : 1;
}
