// The stand-in servers as a program: serves the world on loopback until SIGINT or
// SIGTERM. The run script starts it on a free port, reads the address from the
// ready file and points the client at it with the configuration file this writes.

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "server/Packages.h"
#include "server/StandinServer.h"
#include "server/WorldCheck.h"

namespace {

// Filled by parse and read by main. An empty configOut or readyFile means that the file is not
// written.
struct Options {
    standin::ServerOptions server;
    std::string configOut;
    std::string readyFile;
    bool checkOnly = false;
};

void usage(const char* program) {
    std::printf(
        "usage: %s [--world DIR] [--packages DIR] [--host ADDRESS] [--port N] [--poll-hold S]\n"
        "          [--config-out FILE] [--ready-file FILE] [--check]\n"
        "  --world DIR        the world's data files (default: the source tree's world)\n"
        "  --packages DIR     the resource package tree, one folder per package (default: the\n"
        "                     build's generated packages; \"\" for none)\n"
        "  --host ADDRESS     the address to listen on (default 127.0.0.1)\n"
        "  --port N           the port (default 0: a free one)\n"
        "  --poll-hold S      seconds a long poll is held without messages (default 25)\n"
        "  --config-out FILE  write the client's data/cfg.plist for this server to FILE\n"
        "  --ready-file FILE  once listening, write the server's address to FILE\n"
        "  --check            check the world and the packages, then end\n",
        program);
}

// Writes to a neighbouring name and renames it, so a script waiting for `path` finds the whole
// content or none of it, never a half-written file.
bool writeFile(const std::string& path, const std::string& content) {
    const std::string temporary = path + ".part";
    {
        // The inner block closes the stream, and so flushes it, before the rename; without it the
        // file could appear under its final name still incomplete.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!(out << content)) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// 0 to go on; otherwise the program ends with `exitCode`.
int parse(int argc, char** argv, Options& options, int& exitCode) {
    // The folders built in are set before the loop, so that any option given replaces them.
    options.server.worldDir = STANDIN_WORLD_DIR;
    options.server.packagesDir = STANDIN_PACKAGE_DIR;
    options.server.picturesDir = STANDIN_PICTURE_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Steps past the value so the loop does not read it as an option. Whatever follows is
        // taken, even another option: "--world --check" names a folder "--check". An empty
        // argument counts as a value, which is what lets --packages "" through.
        const auto needsValue = [&] {
            if (value) {
                ++i;
                return true;
            }
            std::fprintf(stderr, "standin-server: %s needs a value\n", arg.c_str());
            exitCode = 2;
            return false;
        };
        if (arg == "--help" || arg == "-h") {
            usage(argv[0]);
            exitCode = 0;
            return 1;
        } else if (arg == "--check") {
            options.checkOnly = true;
        } else if (arg == "--world") {
            if (!needsValue()) return 1;
            options.server.worldDir = value;
        } else if (arg == "--packages") {
            if (!needsValue()) return 1;
            options.server.packagesDir = value;
        } else if (arg == "--host") {
            if (!needsValue()) return 1;
            options.server.host = value;
        } else if (arg == "--port" || arg == "--poll-hold") {
            if (!needsValue()) return 1;
            char* end = nullptr;
            const long number = std::strtol(value, &end, 10);
            // A character left after the number refuses it, so "80x" fails, as do -1 and 70000.
            // The bounds are those of a port and hold for the poll time in seconds as well.
            if (*end || number < 0 || number > 65535) {
                std::fprintf(stderr, "standin-server: %s wants a number\n", arg.c_str());
                exitCode = 2;
                return 1;
            }
            if (arg == "--port") {
                options.server.port = static_cast<int>(number);
            } else {
                options.server.pollHold = std::chrono::seconds(number);
            }
        } else if (arg == "--config-out") {
            if (!needsValue()) return 1;
            options.configOut = value;
        } else if (arg == "--ready-file") {
            if (!needsValue()) return 1;
            options.readyFile = value;
        } else {
            std::fprintf(stderr, "standin-server: unknown option %s\n", arg.c_str());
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
    // The return value says only whether to stop; the status is in exitCode, 0 after --help and 2
    // after a mistake on the command line.
    if (parse(argc, argv, options, exitCode)) return exitCode;

    // The server's threads inherit the mask: the signals reach only sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // This must come before the server is made. A thread started with these signals unblocked
    // could receive SIGTERM with its default action, which ends the process at once and skips the
    // server's destructor.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        if (options.checkOnly) {
            // The loaded results are dropped: trouble arrives as an exception, so reaching the
            // message below means that neither call threw. No server is made in this mode.
            standin::World::load(options.server.worldDir);
            standin::Packages::load(options.server.packagesDir);
            std::printf("standin-server: the world in %s is sound\n", options.server.worldDir.c_str());
            return 0;
        }
        standin::StandinServer server(options.server);
        if (!options.configOut.empty() && !writeFile(options.configOut, server.clientConfiguration())) {
            std::fprintf(stderr, "standin-server: cannot write %s\n", options.configOut.c_str());
            return 1;
        }
        // The ready file is written last, so when a waiting script sees it, the configuration file
        // is already complete.
        if (!options.readyFile.empty() && !writeFile(options.readyFile, server.url() + "\n")) {
            std::fprintf(stderr, "standin-server: cannot write %s\n", options.readyFile.c_str());
            return 1;
        }
        std::printf("standin-server: serving %s on %s\n", options.server.worldDir.c_str(), server.url().c_str());
        // Standard output to a file or pipe is buffered in full, so without the flush the line
        // could stay unseen for as long as sigwait blocks.
        std::fflush(stdout);
        int received = 0;
        // The main thread sleeps here. The signal is taken as a return value, not in a handler, so
        // ordinary calls such as printf are allowed afterwards.
        sigwait(&stopSignals, &received);
        std::printf("standin-server: stopping (%s)\n", received == SIGINT ? "SIGINT" : "SIGTERM");
        // Leaving the try block destroys the server, so its shutdown runs after the message above
        // and before the program ends.
        return 0;
    } catch (const standin::WorldError& e) {
        std::fprintf(stderr, "standin-server: %s\n", e.what());
        return 3;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "standin-server: %s\n", e.what());
        return 1;
    }
}
