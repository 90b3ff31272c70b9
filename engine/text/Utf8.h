#pragma once
// UTF-8 decoding for text measuring. Bytes that do not form a character decode to
// U+FFFD one at a time, so any input measures without a fault.

#include <cstddef>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the character at `text[pos]` and moves `pos` past it. `pos` must be below
// the text's size.
char32_t decodeUtf8(std::string_view text, size_t& pos);

}  // namespace engine
