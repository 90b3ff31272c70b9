#pragma once
// The prize lists of a credit event by their decimal keys (point thresholds,
// ranks), as the challenge detail and the award table read them.

#include <map>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

namespace challenge_prizes {

// The lists of a dictionary by key read as a decimal number, ascending; a key that
// is no decimal number (digits only, within int) and a value that is no list or an
// empty one are left out with a log line naming `what`. The lists are the
// dictionary's own.
std::map<int, engine::Array*> byNumber(const engine::Dictionary* lists, const char* what);

}  // namespace challenge_prizes
