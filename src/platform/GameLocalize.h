#pragma once
// Localization: every visible text is a key looked up in one file, "data/LANGUAGE"
// with the language suffix "_sc" (a JSON object from key to text), found through
// the search paths. A key without a text of its own shows as the key itself.
//
// Texts that are printf patterns are filled through LOC_FORMAT, which checks the
// pattern against the arguments first: a translation with the wrong conversions
// must not read arguments that were never passed.

#include <json/value.h>

#include <cstddef>
#include <string>
#include <type_traits>

#include "common/Singleton.h"

// Made and loaded on first use; lives until the process ends (LastingSingleton).
class GameLocalize : public LastingSingleton<GameLocalize> {
public:

    // Loads the localization file; false when it cannot be read, and the table is
    // then empty. A file that does not parse leaves what the parser made of it,
    // which as a rule holds no texts.
    bool init();

    // The text under `key` when the file has a string there; the key otherwise
    // (missing, a number, an object or any other kind).
    std::string textForKey(const std::string& key) const;

private:
    friend class LastingSingleton<GameLocalize>;
    GameLocalize();

    Json::Value table_;
};

// GameLocalize::getInstance()->textForKey(key).
std::string LOC_TEXT(const std::string& key);
// prefix + "_sc" + suffix: the name of a localized resource.
std::string LOC_RES(const std::string& prefix, const std::string& suffix);
// prefix + "_hd" + suffix on an HD device, else prefix + suffix: the name of a
// downloadable resource package.
std::string DOWNLOAD_RES_NAME(const std::string& prefix, const std::string& suffix);

namespace localize_detail {

// What a printf conversion reads: an int-sized integer, a 64-bit integer, a real
// or a text.
enum class ArgKind : unsigned char { Int, Int64, Real, Text };

template <class T>
struct AlwaysFalse : std::false_type {};

template <class T>
constexpr ArgKind argKind() {
    using U = std::decay_t<T>;
    if constexpr (std::is_enum_v<U>) {
        return argKind<std::underlying_type_t<U>>();
    } else if constexpr (std::is_integral_v<U>) {
        return sizeof(U) <= sizeof(int) ? ArgKind::Int : ArgKind::Int64;
    } else if constexpr (std::is_same_v<U, float> || std::is_same_v<U, double>) {
        return ArgKind::Real;
    } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, const char*> ||
                         std::is_same_v<U, char*>) {
        return ArgKind::Text;
    } else {
        static_assert(AlwaysFalse<U>::value, "LOC_FORMAT takes integers, reals and texts");
        return ArgKind::Int;
    }
}

// The argument as the variadic call passes it.
inline const char* passable(const std::string& text) { return text.c_str(); }
inline const char* passable(const char* text) { return text ? text : ""; }
template <class T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
auto passable(T value) {
    if constexpr (std::is_enum_v<T>) {
        return passable(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (sizeof(T) <= sizeof(int)) {
        if constexpr (std::is_signed_v<T>) return static_cast<int>(value);
        else return static_cast<unsigned>(value);
    } else {
        if constexpr (std::is_signed_v<T>) return static_cast<long long>(value);
        else return static_cast<unsigned long long>(value);
    }
}
inline double passable(double value) { return value; }

// The argument as a '*' width or precision would read it: int-sized integers as
// passed, anything else 0 (its kind never fits a '*').
template <class T>
int starValue(const T& value) {
    using U = std::decay_t<T>;
    if constexpr ((std::is_integral_v<U> || std::is_enum_v<U>) && sizeof(U) <= sizeof(int)) {
        return static_cast<int>(passable(value));
    } else {
        return 0;
    }
}

// The largest width or precision a checked pattern may give in its text: a text
// on screen never needs more, and a pattern from a file must not ask for gigabytes.
constexpr unsigned kMaxFieldSize = 255;

// True when the pattern's conversions, up to its first NUL, read exactly `count`
// arguments of these kinds (a '*' width or precision reads an Int), each exactly as
// glibc reads it, with widths and precisions up to kMaxFieldSize. With `values`
// (each argument as the int that a '*' would read), a '*' width or precision must
// stay within that bound too. Positional arguments, "%n", "%p", wide and
// long-double conversions and repeated length modifiers never fit.
bool fitsPattern(const std::string& pattern, const ArgKind* kinds, size_t count, const int* values = nullptr);
void reportMismatch(const std::string& key, size_t count);
std::string formatText(const char* pattern, ...);

}  // namespace localize_detail

// The text of `key` used as a printf pattern with `args`; when the pattern does not
// fit the arguments (count or kind of a conversion, a width or precision out of
// bounds), a log line names the key and the text comes back unformatted.
template <class... Args>
std::string LOC_FORMAT(const std::string& key, const Args&... args) {
    using localize_detail::ArgKind;
    const std::string pattern = LOC_TEXT(key);
    // One spare element, so that the array exists for a call without arguments.
    static constexpr ArgKind kinds[sizeof...(Args) + 1] = {localize_detail::argKind<Args>()..., ArgKind::Int};
    const int values[sizeof...(Args) + 1] = {localize_detail::starValue(args)..., 0};
    if (!localize_detail::fitsPattern(pattern, kinds, sizeof...(Args), values)) {
        localize_detail::reportMismatch(key, sizeof...(Args));
        return pattern;
    }
    return localize_detail::formatText(pattern.c_str(), localize_detail::passable(args)...);
}
