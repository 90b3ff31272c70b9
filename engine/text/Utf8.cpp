/*
 * Turns UTF-8 bytes into code points one call at a time, with the caller's position as the only
 * state carried between calls. The lead byte fixes the length of the sequence, and a sequence that
 * fails a check leaves through skipByte, so the position still advances.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// A byte that starts no character stands for one replacement character.
char32_t skipByte(size_t& pos) {
    ++pos;
    return kReplacementCharacter;
}

}  // namespace

char32_t decodeUtf8(std::string_view text, size_t& pos) {
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    size_t length;
    char32_t code;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return skipByte(pos);
    }
    if (pos + length > text.size()) return skipByte(pos);
    for (size_t i = 1; i < length; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[pos + i]);
        // Only the lead byte is given up, so the byte that broke the sequence is read again as a
        // lead: E2 41 42 gives U+FFFD, then A, then B.
        if (!isContinuation(byte)) return skipByte(pos);
        code = (code << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return skipByte(pos);
    pos += length;
    return code;
}

}  // namespace engine
