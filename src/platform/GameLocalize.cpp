#include "platform/GameLocalize.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Models/JsonAdapter.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/platform/Files.h"
#include "platform/ScreenResolutionStrategy.h"

GameLocalize* GameLocalize::getInstance() {
    static GameLocalize instance;
    return &instance;
}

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

// Reads one conversion after its '%' from pattern[i], moving i past it; appends the
// kinds it reads to `wanted`. False for anything a checked pattern may not hold.
bool readConversion(const std::string& pattern, size_t& i, std::string& wanted) {
    auto want = [&wanted](ArgKind kind) { wanted.push_back(static_cast<char>(kind)); };
    const size_t n = pattern.size();
    while (i < n && pattern[i] != '\0' && std::strchr("-+ #0'", pattern[i])) ++i;
    // A width or precision of digits, or '*' reading an int.
    auto readCount = [&]() {
        if (i < n && pattern[i] == '*') {
            want(ArgKind::Int);
            ++i;
            return;
        }
        while (i < n && isDigit(pattern[i])) ++i;
    };
    readCount();
    if (i < n && pattern[i] == '$') return false;  // positional: "%1$d"
    if (i < n && pattern[i] == '.') {
        ++i;
        readCount();
    }
    int longs = 0;  // 'l' count, or 2 for j, z, t, q
    bool shortened = false;
    for (; i < n; ++i) {
        const char c = pattern[i];
        if (c == 'h') {
            shortened = true;
        } else if (c == 'l') {
            ++longs;
        } else if (c == 'j' || c == 'z' || c == 't' || c == 'q') {
            longs = 2;
        } else {
            break;
        }
    }
    if (i >= n || longs > 2 || (shortened && longs)) return false;
    const char conversion = pattern[i++];
    switch (conversion) {
        case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
            want(longs ? ArgKind::Int64 : ArgKind::Int);
            return true;
        case 'c':
            if (longs || shortened) return false;
            want(ArgKind::Int);
            return true;
        case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
            // "%lf" is "%f"; "%Lf" stops at 'L' above.
            if (longs > 1 || shortened) return false;
            want(ArgKind::Real);
            return true;
        case 's':
            if (longs || shortened) return false;
            want(ArgKind::Text);
            return true;
        default:
            return false;  // 'n', 'p', 'L', 'C', 'S', an unknown letter
    }
}

}  // namespace

bool fitsPattern(const std::string& pattern, const ArgKind* kinds, size_t count) {
    std::string wanted;
    for (size_t i = 0; i < pattern.size();) {
        if (pattern[i++] != '%') continue;
        if (i < pattern.size() && pattern[i] == '%') {
            ++i;
            continue;
        }
        if (!readConversion(pattern, i, wanted)) return false;
    }
    if (wanted.size() != count) return false;
    for (size_t k = 0; k < count; ++k) {
        if (static_cast<ArgKind>(wanted[k]) != kinds[k]) return false;
    }
    return true;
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
