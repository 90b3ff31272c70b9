/*
 * Turns the text or child elements of a layer's data into a flat vector of 32-bit ids, and
 * succeeds only when their number equals the layer's cell count. decodeTileData checks the limit
 * and picks a decoder by the encoding attribute; base64 then passes through text decoding,
 * optional inflating and the assembly of bytes into ids. A failing step returns false with the
 * reason in the error string, which is passed up as it is. The ids may then hold a partial result,
 * so a caller must drop them.
 */
#include "engine/tilemap/TileData.h"

#include <zlib.h>

#include <cctype>
#include <charconv>
#include <cstring>
#include <tinyxml2.h>

#include "engine/base/Base64.h"

namespace engine {

namespace {

constexpr const char* kCountMismatch = "the tile count does not match the layer";

// Whitespace anywhere (map editors wrap the text); '=' only as the final padding.
bool decodeBase64(const char* text, std::string& out, std::string& error) {
    unsigned bits = 0;
    int bitCount = 0;
    bool padded = false;
    for (const char* p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (std::isspace(c)) continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        const int value = base64Value(c);
        if (value < 0 || padded) {
            error = "bad base64 text";
            return false;
        }
        // Fewer than 8 bits are left between characters, so the mask loses nothing still needed.
        // "TW" gives 19 and 22, 12 bits in all: the upper 8 go out as 0x4D and 4 wait for the next
        // character.
        bits = ((bits << 6) | static_cast<unsigned>(value)) & 0xFFFFu;  // a byte and the bits to come
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<char>((bits >> bitCount) & 0xFF));
        }
    }
    // Leftover bits of an incomplete group are dropped without an error; whether enough bytes came
    // out shows later, in inflateExactly or idsFromBytes.
    return true;
}

// zlib and gzip streams alike (the window bits ask zlib to tell them apart). The
// output grows as the stream gives it, so a false layer size costs no memory.
bool inflateExactly(const std::string& packed, size_t size, std::string& out, std::string& error) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        error = "cannot start decompressing";
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    out.clear();
    unsigned char chunk[16384];
    int result = Z_OK;
    // The test is <= because a stream that has just given all its bytes may need one more call to
    // report its end. Output past the size stops the loop, so `out` exceeds it by one chunk at
    // most. Input that ends early makes inflate return an error code, which stops it too.
    while (result == Z_OK && out.size() <= size) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(reinterpret_cast<const char*>(chunk), sizeof chunk - stream.avail_out);
    }
    inflateEnd(&stream);
    if (result == Z_STREAM_END && out.size() == size) return true;
    error = result == Z_STREAM_END || out.size() > size ? kCountMismatch : "damaged compressed data";
    return false;
}

bool idsFromBytes(const std::string& bytes, size_t count, std::vector<uint32_t>& ids, std::string& error) {
    if (bytes.size() != count * 4) {
        error = kCountMismatch;
        return false;
    }
    ids.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes.data()) + i * 4;
        // Shifts give the same id on a host of either byte order: 01 00 00 80 becomes 0x80000001,
        // which is tile 1 with its top bit set.
        ids[i] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    return true;
}

bool decodeBase64Ids(const tinyxml2::XMLElement& data, size_t count, std::vector<uint32_t>& ids, std::string& error) {
    std::string bytes;
    if (!decodeBase64(data.GetText() ? data.GetText() : "", bytes, error)) return false;
    const char* compression = data.Attribute("compression");
    // An empty attribute counts as plain base64, just like a missing one.
    if (compression && *compression) {
        if (std::strcmp(compression, "zlib") != 0 && std::strcmp(compression, "gzip") != 0) {
            error = std::string("unknown compression \"") + compression + "\"";
            return false;
        }
        std::string unpacked;
        if (!inflateExactly(bytes, count * 4, unpacked, error)) return false;
        bytes.swap(unpacked);
    }
    return idsFromBytes(bytes, count, ids, error);
}

bool decodeCsvIds(const char* text, size_t count, std::vector<uint32_t>& ids, std::string& error) {
    ids.clear();
    const char* p = text;
    const char* const end = text + std::strlen(text);
    // More ids than the layer holds need not be read to the end.
    while (ids.size() <= count) {
        while (std::isspace(static_cast<unsigned char>(*p))) ++p;
        uint32_t id = 0;
        // from_chars skips no whitespace, hence the loop before it. It also refuses a minus sign
        // for an unsigned type and a value beyond 32 bits. Because an id must follow each comma,
        // "1,2," fails for a layer of two cells, and empty text fails at the first id.
        const auto parsed = std::from_chars(p, end, id);
        if (parsed.ec != std::errc()) {
            error = "bad csv tile id";
            return false;
        }
        ids.push_back(id);
        p = parsed.ptr;
        while (std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (*p == '\0') break;
        if (*p != ',') {
            error = "bad csv tile id";
            return false;
        }
        ++p;
    }
    if (ids.size() != count) {
        error = kCountMismatch;
        return false;
    }
    return true;
}

bool decodeXmlIds(const tinyxml2::XMLElement& data, size_t count, std::vector<uint32_t>& ids, std::string& error) {
    ids.clear();
    // Stops at one id past the count, which is enough to tell that there are too many.
    for (const tinyxml2::XMLElement* tile = data.FirstChildElement("tile"); tile && ids.size() <= count;
         tile = tile->NextSiblingElement("tile")) {
        // A tile without a gid is an empty cell, id 0, and still takes its place in the grid.
        ids.push_back(tile->UnsignedAttribute("gid", 0));
    }
    if (ids.size() != count) {
        error = kCountMismatch;
        return false;
    }
    return true;
}

}  // namespace

bool decodeTileData(const tinyxml2::XMLElement& data, uint64_t cells, std::vector<uint32_t>& ids,
                    std::string& error) {
    ids.clear();
    if (cells > kMaxTileLayerCells) {
        error = std::to_string(cells) + " cells are more than the " + std::to_string(kMaxTileLayerCells) +
                " a layer may have";
        return false;
    }
    // Bounded: the byte count of the ids below cannot wrap.
    const size_t count = static_cast<size_t>(cells);
    const char* encoding = data.Attribute("encoding");
    if (!encoding || !*encoding) return decodeXmlIds(data, count, ids, error);
    if (std::strcmp(encoding, "base64") == 0) return decodeBase64Ids(data, count, ids, error);
    if (std::strcmp(encoding, "csv") == 0) return decodeCsvIds(data.GetText() ? data.GetText() : "", count, ids, error);
    error = std::string("unknown encoding \"") + encoding + "\"";
    return false;
}

}  // namespace engine
