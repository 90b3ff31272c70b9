// Localized printf patterns and their arguments through the format check. Whenever
// the check lets a pattern through, glibc's own reading of it must ask for exactly
// the arguments given, kind by kind, and the text made must stay within what the
// bounded widths and precisions allow. Nothing may crash or hit undefined behaviour.
//
// Input: one byte for the argument count (0 to 4), one byte of kinds (two bits per
// argument: int, 64-bit integer, real, text), eight bytes per argument for its
// value (a text is those bytes up to a NUL), and the pattern in the rest.

#include <printf.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/GameLocalize.h"

namespace {

using localize_detail::ArgKind;

constexpr size_t kMaxArgs = 4;
// The longest a conversion can make: -1.8e308 in "%+f" (a sign, 309 digits and the
// point) with the largest precision, beyond any bounded width.
constexpr size_t kLongestConversion = 311 + localize_detail::kMaxFieldSize;

struct Arg {
    ArgKind kind;
    unsigned char bytes[8];
    std::string text;

    int asInt() const { return static_cast<int>(asInt64()); }
    long long asInt64() const {
        long long value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    double asReal() const {
        double value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
};

[[noreturn]] void fail(const std::string& pattern, const char* what) {
    std::fprintf(stderr, "format check let \"%s\" through, but %s\n", pattern.c_str(), what);
    std::abort();
}

// The kind of argument that glibc reads for one of parse_printf_format's types.
bool glibcKind(int type, ArgKind& kind) {
    const int flags = type & PA_FLAG_MASK;
    if (flags & PA_FLAG_PTR) return false;
    switch (type & ~PA_FLAG_MASK) {
        case PA_INT: {
            const size_t bytes = (flags & PA_FLAG_LONG_LONG) ? sizeof(long long)
                                 : (flags & PA_FLAG_LONG)    ? sizeof(long)
                                                             : sizeof(int);
            kind = bytes <= sizeof(int) ? ArgKind::Int : ArgKind::Int64;
            return true;
        }
        case PA_CHAR:
            kind = ArgKind::Int;
            return true;
        case PA_STRING:
            kind = ArgKind::Text;
            return true;
        case PA_DOUBLE:
            kind = ArgKind::Real;
            return (flags & PA_FLAG_LONG_DOUBLE) == 0;
        default:
            return false;
    }
}

// What LOC_FORMAT does with the pattern and these arguments, with glibc's reading
// and the length of the text checked when the pattern fits.
template <class... Args>
void checkAndFormat(const std::string& pattern, const Args&... args) {
    static constexpr ArgKind kinds[sizeof...(Args) + 1] = {localize_detail::argKind<Args>()..., ArgKind::Int};
    const int values[sizeof...(Args) + 1] = {localize_detail::starValue(args)..., 0};
    if (!localize_detail::fitsPattern(pattern, kinds, sizeof...(Args), values)) return;

    int types[kMaxArgs + 1];
    if (parse_printf_format(pattern.c_str(), kMaxArgs + 1, types) != sizeof...(Args)) {
        fail(pattern, "glibc reads another number of arguments");
    }
    for (size_t k = 0; k < sizeof...(Args); ++k) {
        ArgKind kind;
        if (!glibcKind(types[k], kind) || kind != kinds[k]) fail(pattern, "glibc reads another kind of argument");
    }
    const std::string text = localize_detail::formatText(pattern.c_str(), localize_detail::passable(args)...);
    if (text.size() > pattern.size() + sizeof...(Args) * kLongestConversion) {
        fail(pattern, "its text is longer than its widths and precisions allow");
    }
}

// Passes the arguments from `next` on as their kinds say, then checks.
template <class... Passed>
void dispatch(const std::string& pattern, const Arg* next, size_t left, const Passed&... passed) {
    if constexpr (sizeof...(Passed) < kMaxArgs) {
        if (left > 0) {
            switch (next->kind) {
                case ArgKind::Int: return dispatch(pattern, next + 1, left - 1, passed..., next->asInt());
                case ArgKind::Int64: return dispatch(pattern, next + 1, left - 1, passed..., next->asInt64());
                case ArgKind::Real: return dispatch(pattern, next + 1, left - 1, passed..., next->asReal());
                case ArgKind::Text: return dispatch(pattern, next + 1, left - 1, passed..., next->text);
            }
        }
    }
    checkAndFormat(pattern, passed...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t at = 0;
    auto byte = [&]() -> unsigned char { return at < size ? data[at++] : 0; };
    const size_t count = byte() % (kMaxArgs + 1);
    const unsigned kindBits = byte();
    Arg args[kMaxArgs];
    for (size_t k = 0; k < count; ++k) {
        args[k].kind = static_cast<ArgKind>((kindBits >> (2 * k)) & 3);
        for (unsigned char& b : args[k].bytes) b = byte();
        args[k].text.assign(reinterpret_cast<const char*>(args[k].bytes), sizeof args[k].bytes);
        args[k].text.resize(std::strlen(args[k].text.c_str()));
    }
    const std::string pattern(reinterpret_cast<const char*>(data) + at, size - at);
    dispatch(pattern, args, count);
    return 0;
}
