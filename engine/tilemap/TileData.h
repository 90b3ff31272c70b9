#pragma once
// The tile ids of a map layer as a map file stores them in its <data> element:
// <tile gid=".."/> elements, comma-separated text ("csv"), or "base64" of
// little-endian 32-bit ids, plain or compressed ("zlib", "gzip"). The ids keep
// their flip bits.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

// Exactly `count` ids into `ids`; false, with the reason in `error`, for anything
// else (a bad character, a damaged stream, too few or too many ids).
bool decodeTileData(const tinyxml2::XMLElement& data, size_t count, std::vector<uint32_t>& ids, std::string& error);

}  // namespace engine
