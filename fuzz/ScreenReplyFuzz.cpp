// A broken or hostile reply to the commands of each screen, handed to the
// screen's own reply handlers: the world's guest stands in the town (built once,
// in the client's own process, against the stand-in world), and each input opens
// one page of the screen gallery as the game opens it, with every request of one
// command answered by the input's text and every other by the world (see
// ScreenVisits.h for the input and what counts as a finding). Keys dropped, kinds
// changed, numbers of 2^63 and 1e308, texts of any length, deep nesting, no JSON
// at all: the screens check what they are given.
//
// The seed corpus (fuzz/corpus/screens) holds the world's own reply to every
// command a page sends, so that the fuzzer starts inside the handlers rather than
// at the JSON parser. tools/screen-replies writes it:
//
//   cmake --build build --target screen-replies
//   rm -rf fuzz/corpus/screens && build/tools/screen-replies fuzz/corpus/screens

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ScreenVisits.h"

namespace {

const std::set<std::string>& pages() {
    static const std::set<std::string> names = [] {
        const std::vector<std::string> all = ScreenWalk::pages();
        return std::set<std::string>(all.begin(), all.end());
    }();
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    screen_visits::enterTown("ScreenReplyFuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    screen_visits::visit("ScreenReplyFuzz", data, size, pages());
    return 0;
}
