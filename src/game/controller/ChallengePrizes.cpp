/*
 * Turns a dictionary of prize lists with text keys into a map ordered by number, logging and
 * leaving out the entries it cannot use.
 */
#include "game/controller/ChallengePrizes.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"

namespace challenge_prizes {

namespace {

std::optional<int> decimal(const std::string& text) {
    // from_chars alone would take "-5", so anything but digits is refused first. "007" is read as
    // 7.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits too large for an int, such as "99999999999", pass the test above and are refused
    // here.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::map<int, engine::Array*> byNumber(const engine::Dictionary* lists, const char* what) {
    std::map<int, engine::Array*> found;
    if (!lists) return found;
    for (const auto& entry : *lists) {
        const std::optional<int> number = decimal(entry.key);
        if (!number) {
            engine::warn("%s: the key \"%s\" is no decimal number; left out", what, entry.key.c_str());
            continue;
        }
        auto* list = dynamic_cast<engine::Array*>(entry.object);
        if (!list || list->count() == 0) {
            engine::warn("%s: %d has no prizes; left out", what, *number);
            continue;
        }
        // Keys of equal value, such as "7" and "07", share one slot, and the later one in the
        // dictionary's order stays.
        found[*number] = list;
    }
    return found;
}

}  // namespace challenge_prizes
