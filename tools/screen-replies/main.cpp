// Writes the seed corpora of the fuzz targets of the screens' and the map's reply
// handlers (fuzz/ScreenReplyFuzz.cpp, fuzz/MapReplyFuzz.cpp): the world's guest
// comes into the town, every page named is visited once against the stand-in
// world, and each command a page sent gets one file, PAGE.COMMAND, holding the
// input that puts the world's first reply to it in its place ("PAGE COMMAND", a
// line feed, the reply).
//
//   screen-replies OUT_DIR [PAGE...]     every page of the gallery, or those named
//                                        (the map's page is "Town")
//
// Files of pages or commands no longer visited are not removed: write into an
// empty folder to replace a corpus. A page the world's guest cannot open is
// named on standard error, as the gallery names it; the tool fails only when the
// town is not reached.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "screen_walk/ScreenWalk.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [PAGE...]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<std::string> pages(argv + 2, argv + argc);
    if (pages.empty()) pages = ScreenWalk::pages();
    std::filesystem::create_directories(folder);
    engine::LogSink::setEcho(false);

    ScreenWalk walk;
    std::string why;
    if (!walk.enterTown(why)) {
        // What the game said on its way, for whoever has to find out why.
        for (const engine::LogLine& line : engine::LogSink::lines()) {
            if (line.level >= engine::kLogWarn) std::fprintf(stderr, "%s\n", line.formatted().c_str());
        }
        std::fprintf(stderr, "screen-replies: %s\n", why.c_str());
        return 1;
    }
    size_t written = 0;
    for (const std::string& page : pages) {
        std::vector<ScreenWalk::Exchange> exchanges;
        if (!walk.visit(page, "", "", &exchanges, why)) {
            std::fprintf(stderr, "screen-replies: %s not opened: %s\n", page.c_str(), why.c_str());
            continue;
        }
        std::set<std::string> seen;
        for (const ScreenWalk::Exchange& exchange : exchanges) {
            if (exchange.command.empty() || !seen.insert(exchange.command).second) continue;
            std::ofstream(folder + "/" + page + "." + exchange.command, std::ios::binary | std::ios::trunc)
                << page << ' ' << exchange.command << '\n'
                << exchange.reply;
            std::printf("%s %s: %zu bytes\n", page.c_str(), exchange.command.c_str(), exchange.reply.size());
            ++written;
        }
        if (seen.empty()) std::printf("%s: no command\n", page.c_str());
    }
    std::printf("screen-replies: %zu replies of %zu pages in %s\n", written, pages.size(), folder.c_str());
    return 0;
}
