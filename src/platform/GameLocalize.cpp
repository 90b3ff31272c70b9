#include "platform/GameLocalize.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "Models/JsonAdapter.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/platform/Files.h"
#include "platform/ScreenResolutionStrategy.h"

GameLocalize::GameLocalize() {
    init();
}

bool GameLocalize::init() {
    table_ = Json::Value();
    const std::string path = LOC_RES("data/LANGUAGE", "");
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(engine::Files::getInstance()->getFileData(path.c_str(), "r", &size));
    if (!data) return false;
    engine::log("GameLocalize::init");
    // A text that does not parse is not reported: every look-up then falls back to
    // its key.
    json::parse(std::string(reinterpret_cast<const char*>(data.get()), size), table_);
    return true;
}

std::string GameLocalize::textForKey(const std::string& key) const {
    const Json::Value& text = json::member(table_, key.c_str());
    return text.isString() ? text.asString() : key;
}

std::string LOC_TEXT(const std::string& key) {
    return GameLocalize::getInstance()->textForKey(key);
}

std::string LOC_RES(const std::string& prefix, const std::string& suffix) {
    return prefix + "_sc" + suffix;
}

std::string DOWNLOAD_RES_NAME(const std::string& prefix, const std::string& suffix) {
    return ScreenResolutionStrategy::isHDDevice() ? prefix + "_hd" + suffix : prefix + suffix;
}

namespace localize_detail {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length modifiers, each read once.
enum class Length { kNone, kChar, kShort, kLong, kLongLong, kLongDouble, kMax, kSize, kPtrdiff };

constexpr ArgKind integerOfSize(size_t bytes) {
    return bytes <= sizeof(int) ? ArgKind::Int : ArgKind::Int64;
}

// What a pattern reads: the kind of each argument, and which of them a '*' reads as
// a width or precision.
struct Reading {
    struct Star {
        size_t argument;
        bool precision;
    };
    std::vector<ArgKind> kinds;
    std::vector<Star> stars;
};

// A width after the flags or a precision after its '.': '*', which reads an int,
// or decimal digits up to kMaxFieldSize. `p` moves past it.
bool readFieldSize(const char*& p, Reading& reading, bool precision) {
    if (*p == '*') {
        reading.stars.push_back({reading.kinds.size(), precision});
        reading.kinds.push_back(ArgKind::Int);
        ++p;
        return true;
    }
    unsigned value = 0;
    for (; isDigit(*p); ++p) {
        value = value * 10 + static_cast<unsigned>(*p - '0');
        if (value > kMaxFieldSize) return false;
    }
    return true;
}

Length readLength(const char*& p) {
    Length length = Length::kNone;
    switch (*p) {
        case 'h': length = p[1] == 'h' ? Length::kChar : Length::kShort; break;
        case 'l': length = p[1] == 'l' ? Length::kLongLong : Length::kLong; break;
        case 'L': length = Length::kLongDouble; break;
        case 'j': length = Length::kMax; break;
        case 'z': length = Length::kSize; break;
        case 't': length = Length::kPtrdiff; break;
        default: return Length::kNone;
    }
    p += length == Length::kChar || length == Length::kLongLong ? 2 : 1;
    return length;
}

// What an integer conversion reads under `length`, by the sizes of this platform's
// types; false for 'L', which glibc alone gives a meaning on integers.
bool integerKind(Length length, ArgKind& kind) {
    switch (length) {
        case Length::kNone: case Length::kChar: case Length::kShort: kind = ArgKind::Int; return true;
        case Length::kLong: kind = integerOfSize(sizeof(long)); return true;
        case Length::kLongLong: kind = integerOfSize(sizeof(long long)); return true;
        case Length::kMax: kind = integerOfSize(sizeof(intmax_t)); return true;
        case Length::kSize: kind = integerOfSize(sizeof(size_t)); return true;
        case Length::kPtrdiff: kind = integerOfSize(sizeof(ptrdiff_t)); return true;
        case Length::kLongDouble: return false;
    }
    return false;
}

// Reads one conversion after its '%', moving `p` past it, and appends the kinds it
// reads to `reading`. The grammar is the part of printf's that glibc reads as the
// arguments are passed here: flags "-+ #0'" (repeats change nothing), a width, a
// precision, at most one length modifier (hh, h, l, ll, L, j, z, t) and one of
// "diouxXcsfFeEgGaA". Anything else is false: positional arguments, "%n", "%p",
// "%m", wide characters and texts, long doubles, modifiers glibc would read as an
// unknown conversion (after which it reads the following ones out of step).
bool readConversion(const char*& p, Reading& reading) {
    while (*p != '\0' && std::strchr("-+ #0'", *p)) ++p;
    if (!readFieldSize(p, reading, false)) return false;
    if (*p == '$') return false;  // positional: "%1$d"
    if (*p == '.') {
        ++p;
        if (!readFieldSize(p, reading, true)) return false;
    }
    const Length length = readLength(p);
    ArgKind kind = ArgKind::Int;
    switch (*p++) {
        case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
            if (!integerKind(length, kind)) return false;
            break;
        case 'c':
            if (length != Length::kNone) return false;
            kind = ArgKind::Int;
            break;
        case 's':
            if (length != Length::kNone) return false;
            kind = ArgKind::Text;
            break;
        case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
            // "%lf" is "%f"; "%Lf" reads a long double, which is never passed.
            if (length != Length::kNone && length != Length::kLong) return false;
            kind = ArgKind::Real;
            break;
        default:
            return false;  // the pattern's end too
    }
    reading.kinds.push_back(kind);
    return true;
}

}  // namespace

bool fitsPattern(const std::string& pattern, const ArgKind* kinds, size_t count, const int* values) {
    Reading reading;
    // printf reads the pattern up to its first NUL.
    for (const char* p = pattern.c_str(); *p != '\0';) {
        if (*p++ != '%') continue;
        if (*p == '%') {
            ++p;
            continue;
        }
        if (!readConversion(p, reading)) return false;
    }
    if (reading.kinds.size() != count || !std::equal(reading.kinds.begin(), reading.kinds.end(), kinds)) {
        return false;
    }
    if (!values) return true;
    // A width below 0 is its size, left-aligned; a precision below 0 is none.
    const long long limit = kMaxFieldSize;
    return std::all_of(reading.stars.begin(), reading.stars.end(), [&](const Reading::Star& star) {
        const long long value = values[star.argument];
        return value <= limit && (star.precision || value >= -limit);
    });
}

void reportMismatch(const std::string& key, size_t count) {
    engine::warn("LOC_FORMAT: the text of \"%s\" does not fit its %zu argument(s); shown unformatted", key.c_str(),
                 count);
}

std::string formatText(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    std::string out = engine::formatStringV(pattern, args);
    va_end(args);
    return out;
}

}  // namespace localize_detail
