/*
 * Formats in one pass when the text fits on the stack, else in a second pass at the exact length
 * the first one measured.
 */
#include "engine/base/StringFormat.h"

#include <cstdio>

namespace engine {

std::string formatStringV(const char* fmt, va_list args) {
    // Most texts fit the stack buffer, so they are formatted once.
    char stackBuf[512];
    // vsnprintf uses up the list it reads, so the first pass gets a copy and `args` stays fresh
    // for the second.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(stackBuf, sizeof stackBuf, fmt, copy);
    va_end(copy);
    if (needed < 0) return std::string();
    // Needs room for the terminator: 511 characters fit, 512 take the second pass.
    if (static_cast<size_t>(needed) < sizeof stackBuf) return std::string(stackBuf, static_cast<size_t>(needed));
    std::string out(static_cast<size_t>(needed), '\0');
    std::vsnprintf(&out[0], out.size() + 1, fmt, args);
    return out;
}

std::string formatString(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = formatStringV(fmt, args);
    va_end(args);
    return out;
}

}  // namespace engine
