// A broken or hostile reply to the map's own commands ("enterMap" with the
// players on the map, "mapInfo" with its exits, NPCs, monster groups and
// articles), handed to the hub's and the map layer's handlers: the world's guest
// stands in the town as in ScreenReplyFuzz, and each input changes to the map he
// stands on, with every request of one command answered by the input's text. The
// cells, ids and counts of the replies place and order the figures: whatever they
// say, nothing may crash, overflow or read out of bounds (see ScreenVisits.h for
// the input and what counts as a finding). Each input builds the map's contents,
// or, after a refusal that leads to role selection, the town again: this target
// is slower than the screens' by what that costs.
//
// The seed corpus (fuzz/corpus/mapreplies) holds the world's reply to each
// command of the change; tools/screen-replies writes it:
//
//   cmake --build build --target screen-replies
//   rm -rf fuzz/corpus/mapreplies && build/tools/screen-replies fuzz/corpus/mapreplies Town

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "ScreenVisits.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    screen_visits::enterTown("MapReplyFuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::set<std::string> town{ScreenWalk::kTownPage};
    screen_visits::visit("MapReplyFuzz", data, size, town);
    return 0;
}
