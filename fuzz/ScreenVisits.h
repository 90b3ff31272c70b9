#pragma once
// Shared by the fuzz targets of the screens' and the map's reply handlers: the
// walk of the screens (tools/screen_walk), whose town is built once a process,
// and one input's visit. An input is "PAGE COMMAND", a line feed, and the text
// that every request of COMMAND gets in the world's place while PAGE is visited.
// Whatever the text holds, nothing may crash, leak, hang, read out of bounds or
// hit undefined behaviour, and no engine assertion may fire: data from outside is
// checked and refused with a log line, never asserted.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "engine/base/Log.h"
#include "screen_walk/ScreenWalk.h"

namespace screen_visits {

// Goes, with its folder in memory, when the process ends.
inline ScreenWalk& walk() {
    static ScreenWalk walk;
    return walk;
}

// Brings the world's guest into the town; a town not reached ends the run.
inline void enterTown(const char* target) {
    engine::LogSink::setEcho(false);
    std::string why;
    if (!walk().enterTown(why)) {
        std::fprintf(stderr, "%s: %s\n", target, why.c_str());
        std::abort();
    }
    fuzz_support::forgetLog();
}

// Visits the input's page when `pages` holds it.
inline void visit(const char* target, const uint8_t* data, size_t size, const std::set<std::string>& pages) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t end = input.find('\n');
    const size_t space = input.find(' ');
    if (end == std::string::npos || space == std::string::npos || space > end) return;
    const std::string page = input.substr(0, space);
    const std::string command = input.substr(space + 1, end - space - 1);
    if (command.empty() || !pages.count(page)) return;

    std::string why;
    walk().visit(page, command, input.substr(end + 1), nullptr, why);
    if (engine::AssertState::count() > 0) {
        for (const std::string& message : engine::AssertState::messages()) {
            std::fprintf(stderr, "%s: %s %s: engine assertion: %s\n", target, page.c_str(), command.c_str(),
                         message.c_str());
        }
        std::abort();
    }
    fuzz_support::forgetLog();
}

}  // namespace screen_visits
