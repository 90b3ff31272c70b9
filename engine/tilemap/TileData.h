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

// The most cells a layer may have (1024 x 1024): a count beyond it is a damaged or
// hostile file, and refusing it keeps the ids' memory bounded.
constexpr uint64_t kMaxTileLayerCells = uint64_t(1) << 20;

// Exactly `count` ids into `ids`; false, with the reason in `error`, for anything
// else (a count beyond kMaxTileLayerCells, a bad character, a damaged stream, too
// few or too many ids). The count is a 64-bit product of a layer's columns and rows,
// so that no size wraps.
bool decodeTileData(const tinyxml2::XMLElement& data, uint64_t count, std::vector<uint32_t>& ids,
                    std::string& error);

}  // namespace engine
