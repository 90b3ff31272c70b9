// Tiled maps: the battle field's isometric map, tile sprites and where they stand,
// every layer data encoding, and maps that cannot be used.

#include <zlib.h>

#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/TextureCache.h"
#include "engine/tilemap/TileLayer.h"
#include "engine/tilemap/TileMap.h"
#include "support/EngineFixture.h"
#include "support/PngFiles.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

// The battle field: 9 × 7 isometric cells of 60 × 30, layer "Ground", cells (4, 2)
// and (8, 6) empty; the tileset image is 256 × 280, 4 tiles across.
constexpr const char* kBattleField = "engine/Untitled.tmx";
// These two must agree with the size of the map file, since isometricCorner and the loops over the
// cells build on them; ReadsTheBattleField checks the file's own 9 × 7.
constexpr int kColumns = 9;
constexpr int kRows = 7;

// Gives the lower left corner of the box around cell (c, r), with y growing upwards. A step in c
// moves half a tile right and half a tile down, a step in r half a tile left and half a tile down.
// Cell (0, 0) gives 30 · 8 = 240 and 15 · 12 = 180. Where c + r is over 12 the y is negative: (7,
// 6) gives 15 · (14 − 13 − 2) = −15, below the layer's origin.
Point isometricCorner(int c, int r) {
    const float tw = 60, th = 30;
    return Point(tw / 2 * (kColumns + c - r - 1), th / 2 * (2 * kRows - c - r - 2));
}

// ---- writing maps

std::string base64(const std::string& bytes) {
    // The position of a character is its 6-bit value, so the order of this string matters.
    static const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Three bytes make 24 bits, written as four characters of 6 bits. The bytes 01 00 00 come out
    // as "AQAA": the second group holds 010000, which is 16, or Q.
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to unsigned char comes before the shift, because a plain char of 0x80 or more
        // may be negative and its sign bits would spill over the rest of the chunk.
        unsigned chunk = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 2]);
        out += alphabet[(chunk >> 18) & 63];
        out += alphabet[(chunk >> 12) & 63];
        // A last group of one byte ends in "==" and one of two bytes in "=". Two tile ids are 8
        // bytes, so they give three groups, 12 characters, with one "=" at the end.
        out += i + 1 < bytes.size() ? alphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[chunk & 63] : '=';
    }
    return out;
}

// Lays each id out as four bytes, lowest first, by shifting, so the result does not depend on the
// byte order of the machine. Id 258 becomes 02 01 00 00.
std::string littleEndian(const std::vector<uint32_t>& ids) {
    std::string bytes;
    for (uint32_t id : ids) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((id >> shift) & 0xFF);
    }
    return bytes;
}

// zlib's own stream, or gzip's wrapping of it.
std::string compressed(const std::string& bytes, bool gzip) {
    z_stream stream;
    // zlib reads zalloc, zfree and opaque when the stream is set up; zeroed, they select its
    // default allocator.
    std::memset(&stream, 0, sizeof stream);
    // A window of 15 bits writes zlib's header, and adding 16 asks for gzip's instead. The checks
    // here are EXPECT because gtest's ASSERT macros return without a value, which a function
    // returning a string does not allow.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound needs the stream set up above. It gives the largest size the result can have,
    // so the single deflate call below can finish; with too little room it would not return
    // Z_STREAM_END.
    std::string out(deflateBound(&stream, bytes.size()), '\0');
    // next_in may be declared as a pointer to non-const bytes, hence the const_cast; deflate only
    // reads from it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    // The bound is usually larger than the result. Without the cut, the zero bytes left over would
    // follow the stream into the map file.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string csv(const std::vector<uint32_t>& ids) {
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
    return out;
}

// An empty cell is written too, as gid 0, because a tile's place in the list is what tells its
// cell.
std::string xmlTiles(const std::vector<uint32_t>& ids) {
    std::string out;
    for (uint32_t id : ids) out += "<tile gid=\"" + std::to_string(id) + "\"/>";
    return out;
}

// A map of one layer "Ground" with the given <data> element.
std::string mapText(const std::string& data, const char* orientation = "orthogonal", int columns = 3, int rows = 2) {
    // The layer states no width or height, so it takes the map's, and there is no tileset, so its
    // tiles have no texture. The data goes in as it is, without escaping.
    return std::string("<?xml version=\"1.0\"?><map orientation=\"") + orientation + "\" width=\"" +
           std::to_string(columns) + "\" height=\"" + std::to_string(rows) +
           "\" tilewidth=\"32\" tileheight=\"16\"><layer name=\"Ground\">" + data + "</layer></map>";
}

// With empty attributes this gives "<data >", which is still well-formed XML.
std::string dataElement(const char* attributes, const std::string& body) {
    return std::string("<data ") + attributes + ">" + body + "</data>";
}

using TileMapTest = EngineFixture;

// The content size is cells times tile size for an isometric map as well: 9 · 60 = 540 and 7 · 30
// = 210, for both the map and its layer.
TEST_F(TileMapTest, ReadsTheBattleField) {
    TileMap* map = TileMap::create(kBattleField);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), Size(9, 7));
    EXPECT_EQ(map->getTileSize(), Size(60, 30));
    EXPECT_EQ(map->getMapOrientation(), kTileOrientationIsometric);
    EXPECT_EQ(map->getContentSize(), Size(540, 210));
    // Asking for a layer by a name the map does not have gives null.
    EXPECT_EQ(map->layer("Sky"), nullptr);

    TileLayer* ground = map->layer("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->getParent(), map);
    EXPECT_EQ(ground->getLayerSize(), Size(9, 7));
    EXPECT_EQ(ground->getMapTileSize(), Size(60, 30));
    EXPECT_EQ(ground->getContentSize(), Size(540, 210));
    EXPECT_EQ(ground->tileIdAt(0, 0), 1u);
    EXPECT_EQ(ground->tileIdAt(7, 6), 6u);
    EXPECT_NE(map->description().find("cells=(9.00,7.00) tile=(60.00,30.00) isometric"), std::string::npos);
}

// Walks every cell twice over: positionAt must follow the formula even for an empty cell, while
// the sprite is checked only where there is a tile.
TEST_F(TileMapTest, PlacesIsometricTilesByTheFormula) {
    TileMap* map = TileMap::create(kBattleField);
    ASSERT_NE(map, nullptr);
    TileLayer* ground = map->layer("Ground");
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            EXPECT_EQ(ground->positionAt(c, r), isometricCorner(c, r)) << c << "," << r;
            Sprite* tile = ground->tileAt(c, r);
            if (ground->tileIdAt(c, r) == 0) continue;
            ASSERT_NE(tile, nullptr) << c << "," << r;
            EXPECT_EQ(tile->getPosition(), isometricCorner(c, r)) << c << "," << r;
            EXPECT_EQ(tile->getAnchorPoint(), Point(0, 0));
            EXPECT_EQ(tile->getParent(), ground);
            // A second request must return the same sprite, not add another child on the same
            // cell.
            EXPECT_EQ(ground->tileAt(c, r), tile) << "made once";
        }
    }
    // The top corner of the top cell is the layer's top centre; the left and right
    // cells of the top row touch the layer's sides.
    EXPECT_EQ(ground->positionAt(0, 0), Point(240, 180));
    // These plain numbers check the layer without going through isometricCorner, so a mistake
    // shared by the formula and the layer would still show.
    EXPECT_EQ(ground->positionAt(8, 0), Point(480, 60));
    EXPECT_EQ(ground->positionAt(0, 6), Point(60, 90));

    // A new map tile size moves the tiles made so far.
    ground->setMapTileSize(Size(64, 32));
    // The sprite of (1, 0) was made in the loop with the old size. With 64 × 32 tiles its corner
    // is 32 · (9 + 1 − 0 − 1) = 288 and 16 · (14 − 1 − 0 − 2) = 176.
    EXPECT_EQ(ground->tileAt(1, 0)->getPosition(), Point(32 * 9, 16 * 11));
    EXPECT_EQ(ground->getContentSize(), Size(576, 224));
}

TEST_F(TileMapTest, EmptyCellsAndCellsOutsideGiveNone) {
    TileMap* map = TileMap::create(kBattleField);
    ASSERT_NE(map, nullptr);
    TileLayer* ground = map->layer("Ground");
    EXPECT_EQ(ground->tileIdAt(4, 2), 0u);
    EXPECT_EQ(ground->tileAt(4, 2), nullptr);
    EXPECT_EQ(ground->tileAt(8, 6), nullptr);
    // An empty cell is a normal answer, so nothing may have been logged for it, unlike the cells
    // outside below.
    EXPECT_FALSE(LogSink::contains("TileLayer"));

    // One past the last column, one past the last row, and a negative index in each direction.
    const int outside[][2] = {{9, 0}, {0, 7}, {-1, 3}, {2, -1}};
    for (const auto& cell : outside) {
        // Cleared for each cell, so that a line left by an earlier one cannot satisfy the check.
        LogSink::clear();
        EXPECT_EQ(ground->tileAt(cell[0], cell[1]), nullptr);
        EXPECT_EQ(ground->tileIdAt(cell[0], cell[1]), 0u);
        EXPECT_TRUE(LogSink::contains("TileLayer \"Ground\": no cell (" + std::to_string(cell[0]) + ", " +
                                      std::to_string(cell[1]) + ")"));
    }
    // None of the lookups above, for empty cells or cells outside, may leave a sprite behind in
    // the layer.
    EXPECT_EQ(ground->getChildrenCount(), 0u);
}

TEST_F(TileMapTest, TileSpritesShowTheirTileOfTheTilesetImage) {
    TileMap* map = TileMap::create(kBattleField);
    ASSERT_NE(map, nullptr);
    TileLayer* ground = map->layer("Ground");
    Sprite* six = ground->tileAt(5, 0);  // id 6: the second tile of the second row
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->getTexture(), TextureCache::getInstance()->textureFor("engine/digits.png"));
    // Id 1 shows the tile at (0, 0), so id 6 is the sixth, index 5. With 256 / 60 = 4 whole tiles
    // across, that is column 5 % 4 = 1 and row 5 / 4 = 1, hence (60, 30).
    EXPECT_EQ(six->getTextureRect(), Rect(60, 30, 60, 30));
    EXPECT_EQ(six->getContentSize(), Size(60, 30));
    EXPECT_EQ(ground->tileAt(0, 0)->getTextureRect(), Rect(0, 0, 60, 30));
}

TEST_F(TileMapTest, ADrawnLayerShowsEveryTileNotOnlyThoseAskedFor) {
    // Orthogonal tiles of 32 x 16 of one red picture; the middle of the top row is empty.
    testing_support::PngPixels red;
    red.width = 32;
    red.height = 16;
    red.pixels.assign(32 * 16, Rgba(220, 30, 30, 255));
    // The picture and the map are both written to the writable folder, so the plain name "red.png"
    // in the tileset is found beside the map.
    ASSERT_TRUE(testing_support::writePngFile(writablePath() + "red.png", red));
    const std::string text = std::string("<?xml version=\"1.0\"?><map orientation=\"orthogonal\" width=\"3\" "
                                         "height=\"2\" tilewidth=\"32\" tileheight=\"16\">") +
                             "<tileset firstgid=\"1\" tilewidth=\"32\" tileheight=\"16\"><image source=\"red.png\" "
                             "width=\"32\" height=\"16\"/></tileset><layer name=\"Ground\">" +
                             dataElement("encoding=\"csv\"", "1,0,1,1,1,1") + "</layer></map>";
    TileMap* map = TileMap::create(writeFile("red.tmx", text));
    ASSERT_NE(map, nullptr);
    TileLayer* ground = map->layer("Ground");
    // The map has to be in the running scene for step() to reach it.
    runningScene()->addChild(map);
    step();
    EXPECT_EQ(ground->getChildrenCount(), 0u) << "drawing off: only the tiles asked for";

    // The step before ran with drawing off and made no sprites. Drawing the layer is what makes
    // the tiles that nobody has asked for.
    Renderer::getInstance()->setDrawingEnabled(true);
    step();
    EXPECT_EQ(ground->getChildrenCount(), 5u) << "all but the empty cell";
    const Image& frame = Renderer::getInstance()->getFrame();
    // Reads the pixel in the middle of a cell: its corner plus half of 32 × 16, turned from design
    // units into pixels. Cell (2, 1) has its corner at (64, 0), so its middle is (80, 8). Using
    // the layer's coordinates directly works because nothing here moves the map or the layer.
    auto shown = [&](int c, int r) {
        const Point p = designToPixel(ground->positionAt(c, r) + Point(16, 8));
        return frame.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_EQ(shown(0, 0), Rgba(220, 30, 30, 255));
    EXPECT_EQ(shown(2, 1), Rgba(220, 30, 30, 255));
    EXPECT_EQ(shown(1, 0), Rgba(0, 0, 0, 255)) << "the empty cell shows nothing";
}

TEST_F(TileMapTest, ColourAndOpacityOfTheLayerReachItsTiles) {
    TileMap* map = TileMap::create(kBattleField);
    ASSERT_NE(map, nullptr);
    TileLayer* ground = map->layer("Ground");
    // One sprite is made before the colour and opacity are set and one after. The first shows that
    // a change reaches the tiles already there, the second that a new tile takes on the present
    // values.
    Sprite* before = ground->tileAt(0, 0);
    ground->setColor(Rgb(255, 0, 0));
    ground->setOpacity(128);
    Sprite* after = ground->tileAt(1, 0);
    for (Sprite* tile : {before, after}) {
        EXPECT_EQ(tile->getDisplayedColor(), Rgb(255, 0, 0));
        EXPECT_EQ(tile->getDisplayedOpacity(), 128);
    }
}

TEST_F(TileMapTest, EveryLayerDataEncodingGivesTheSameTiles) {
    // 3 × 2 cells; one empty, one mirrored left to right.
    const uint32_t mirrored = TileLayer::kFlippedHorizontally | 2;
    // In rows of three: the mirrored tile is cell (1, 0) and the empty one is cell (0, 1).
    const std::vector<uint32_t> ids = {1, mirrored, 3, 0, 5, 6};
    const std::string bytes = littleEndian(ids);
    struct Case {
        const char* name;
        std::string data;
    };
    // The csv and plain base64 texts have line breaks and spaces around them, which the reader
    // must skip.
    const Case cases[] = {
        {"xml", dataElement("", xmlTiles(ids))},
        {"csv", dataElement("encoding=\"csv\"", "\n" + csv(ids) + "\n")},
        {"base64", dataElement("encoding=\"base64\"", "\n   " + base64(bytes) + "\n")},
        {"base64 zlib", dataElement("encoding=\"base64\" compression=\"zlib\"", base64(compressed(bytes, false)))},
        {"base64 gzip", dataElement("encoding=\"base64\" compression=\"gzip\"", base64(compressed(bytes, true)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TileMap* map = TileMap::create(writeFile("map.tmx", mapText(c.data)));
        ASSERT_NE(map, nullptr);
        TileLayer* ground = map->layer("Ground");
        ASSERT_NE(ground, nullptr);
        for (int index = 0; index < 6; ++index) {
            const int column = index % 3, row = index / 3;
            // The id is reported without its flip bits, so the mirrored cell answers 2; the
            // mirroring shows only on the sprite.
            EXPECT_EQ(ground->tileIdAt(column, row), ids[index] & ~TileLayer::kFlipBits) << index;
            Sprite* tile = ground->tileAt(column, row);
            // There is a sprite exactly where the id is not 0.
            EXPECT_EQ(tile != nullptr, ids[index] != 0) << index;
            // Orthogonal: rows from the top, corners at (c·tw, (R − r − 1)·th).
            if (tile) {
                // With R = 2 the first row stands at y = 16 and the second at y = 0. Index 4 is
                // cell (1, 1), at (32, 0).
                EXPECT_EQ(tile->getPosition(), Point(column * 32.0f, (1 - row) * 16.0f)) << index;
            }
        }
        EXPECT_TRUE(ground->tileAt(1, 0)->isFlipX());
        EXPECT_FALSE(ground->tileAt(0, 0)->isFlipX());
        // No tileset: the tile is a map tile without texture.
        EXPECT_EQ(ground->tileAt(0, 0)->getTexture(), nullptr);
        // With no texture to take a size from, the sprite has the map's tile size.
        EXPECT_EQ(ground->tileAt(0, 0)->getContentSize(), Size(32, 16));
    }
}

TEST_F(TileMapTest, MissingOrDamagedMapsGiveNoneWithALogLine) {
    const std::vector<uint32_t> six = {1, 2, 3, 4, 5, 6};
    struct Case {
        const char* name;
        std::string text;  // empty: no file at all
        const char* logged;
    };
    // The last case matters because "nan" can be read as a number, and every ordered comparison
    // with NaN is false: a test for "not above zero" written as width <= 0 would let it pass.
    const Case cases[] = {
        {"missing", "", "cannot read"},
        {"not xml", "<map width=\"3\"", "cannot be used"},
        {"no map", "<world/>", "no <map>"},
        {"hexagonal", mapText(dataElement("encoding=\"csv\"", csv(six)), "hexagonal"), "\"hexagonal\" is not supported"},
        {"no size", mapText(dataElement("encoding=\"csv\"", csv(six)), "orthogonal", 0, 2), "no map or tile size"},
        {"tile width not a number",
         "<map width=\"3\" height=\"2\" tilewidth=\"nan\" tileheight=\"16\"><layer name=\"Ground\">" +
             dataElement("encoding=\"csv\"", csv(six)) + "</layer></map>",
         "no map or tile size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogSink::clear();
        // An empty text writes nothing and names a path no case creates. The others overwrite the
        // same file, so the results rely on create reading it afresh each time.
        const std::string path = c.text.empty() ? writablePath() + "absent.tmx" : writeFile("bad.tmx", c.text);
        EXPECT_EQ(TileMap::create(path), nullptr);
        // Exactly one line for each failure, so one cause is not reported again further up.
        EXPECT_EQ(LogSink::count("TileMap: "), 1u);
        EXPECT_TRUE(LogSink::contains(c.logged));
    }
}

// A layer that cannot be read, whatever its data claims, leaves the map usable: the
// layer is there by its name, holding no cells, and the map's other layers stand.
TEST_F(TileMapTest, ALayerThatCannotBeReadIsLeftEmptyWithALogLine) {
    const std::vector<uint32_t> six = {1, 2, 3, 4, 5, 6};
    // 24 bytes of ids, compressed. Whole, halved or under a wrong label, this stream serves
    // several of the cases below.
    const std::string zlibbed = compressed(littleEndian(six), false);
    // One id more than the 3 × 2 cells take: 28 bytes where 24 are expected.
    const std::vector<uint32_t> seven = {1, 2, 3, 4, 5, 6, 7};
    // 2^31 x 2^31 cells: four bytes each come to 2^64, which wraps to 0 in 64 bits.
    const std::string wrapping = "width=\"2147483648\" height=\"2147483648\"";
    struct Case {
        const char* name;
        std::string layer;  // the <layer> element of "Broken"
        const char* logged;
    };
    // Each case fails at one step only. "AAAA*AAA" has a proper length, so just the "*" is wrong.
    // The uncompressed ids start with 01 00, whose low four bits name method 1, not deflate's 8.
    // The oversized layers must be refused by cell count, not byte count: 2^31 · 2^31 is 2^62 =
    // 4611686018427387904 cells, but their byte count wraps to 0, which would match the empty
    // data.
    const Case cases[] = {
        {"no data", "<layer name=\"Broken\"></layer>", "has no <data>"},
        {"bad csv", "<layer name=\"Broken\">" + dataElement("encoding=\"csv\"", "1,2,x,4,5,6") + "</layer>",
         "bad csv tile id"},
        {"short csv", "<layer name=\"Broken\">" + dataElement("encoding=\"csv\"", "1,2,3") + "</layer>",
         "does not match"},
        {"few xml tiles", "<layer name=\"Broken\">" + dataElement("", xmlTiles({1, 2})) + "</layer>", "does not match"},
        {"bad base64", "<layer name=\"Broken\">" + dataElement("encoding=\"base64\"", "AAAA*AAA") + "</layer>",
         "bad base64"},
        {"short base64",
         "<layer name=\"Broken\">" + dataElement("encoding=\"base64\"", base64(littleEndian({1, 2}))) + "</layer>",
         "does not match"},
        {"cut zlib",
         "<layer name=\"Broken\">" +
             dataElement("encoding=\"base64\" compression=\"zlib\"", base64(zlibbed.substr(0, zlibbed.size() / 2))) +
             "</layer>",
         "damaged compressed data"},
        {"not zlib",
         "<layer name=\"Broken\">" +
             dataElement("encoding=\"base64\" compression=\"zlib\"", base64(littleEndian(six))) + "</layer>",
         "damaged compressed data"},
        {"long zlib",
         "<layer name=\"Broken\">" +
             dataElement("encoding=\"base64\" compression=\"zlib\"", base64(compressed(littleEndian(seven), false))) +
             "</layer>",
         "does not match"},
        {"zstd",
         "<layer name=\"Broken\">" + dataElement("encoding=\"base64\" compression=\"zstd\"", base64(zlibbed)) +
             "</layer>",
         "unknown compression \"zstd\""},
        {"unknown encoding", "<layer name=\"Broken\">" + dataElement("encoding=\"hex\"", "01") + "</layer>",
         "unknown encoding \"hex\""},
        {"huge layer, little data",
         "<layer name=\"Broken\" width=\"100000\" height=\"100000\">" +
             dataElement("encoding=\"base64\" compression=\"zlib\"", base64(zlibbed)) + "</layer>",
         "10000000000 cells are more than the 1048576 a layer may have"},
        {"byte count wrapping to 0, no data",
         "<layer name=\"Broken\" " + wrapping + ">" + dataElement("encoding=\"base64\"", "") + "</layer>",
         "4611686018427387904 cells are more than"},
        {"byte count wrapping to 0, csv",
         "<layer name=\"Broken\" " + wrapping + ">" + dataElement("encoding=\"csv\"", "1") + "</layer>",
         "cells are more than"},
        {"negative width read as unsigned",
         "<layer name=\"Broken\" width=\"-1\" height=\"-1\">" + dataElement("encoding=\"base64\"", "") + "</layer>",
         "cells are more than"},
    };
    // This layer follows the broken one in the file, so reading must go on after a failure for it
    // to be found.
    const std::string good = "<layer name=\"Ground\">" + dataElement("encoding=\"csv\"", csv(six)) + "</layer>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogSink::clear();
        const std::string text = "<?xml version=\"1.0\"?><map orientation=\"orthogonal\" width=\"3\" height=\"2\" "
                                 "tilewidth=\"32\" tileheight=\"16\">" +
                                 c.layer + good + "</map>";
        TileMap* map = TileMap::create(writeFile("broken.tmx", text));
        ASSERT_NE(map, nullptr);
        // The one line is for the broken layer; the good one adds none.
        EXPECT_EQ(LogSink::count("TileMap: "), 1u);
        EXPECT_TRUE(LogSink::contains("layer \"Broken\" is left empty: "));
        EXPECT_TRUE(LogSink::contains(c.logged));

        TileLayer* broken = map->layer("Broken");
        ASSERT_NE(broken, nullptr);
        // The size is 0 × 0 even where the element itself claims a large one, so no cell lies
        // inside the layer and tileAt gives null.
        EXPECT_EQ(broken->getLayerSize(), Size(0, 0));
        EXPECT_EQ(broken->getContentSize(), Size(0, 0));
        EXPECT_EQ(broken->tileAt(0, 0), nullptr);
        ASSERT_NE(map->layer("Ground"), nullptr);
        // Cell (2, 1) is index 1 · 3 + 2 = 5, the last of the six ids, so the good layer was read
        // to its end.
        EXPECT_EQ(map->layer("Ground")->tileIdAt(2, 1), 6u);
    }
}

TEST_F(TileMapTest, TilesetNumbersOutOfRangeStillPlaceTilesInTheImage) {
    // Tiles of 32 x 16, no spacing; the third tile (id 3) is asked for. With no
    // column to spare the image holds one tile per row.
    struct Case {
        const char* name;
        // Margin and width are kept as text, so that values such as "1e30" and "nan" reach the map
        // reader as written.
        const char* margin;
        const char* imageWidth;
        Rect rect;
    };
    // Id 3 is index 2. One tile per row puts it at row 2: y is 2 · 16 = 32, or 1000 + 32 = 1032
    // with the margin, which shifts x as well. With three or more columns it is column 2 of row 0,
    // x = 64. A width of 1e30 gives a column count too large for an integer, and converting such a
    // float is undefined in C++, so it has to be limited first.
    const Case cases[] = {
        {"margins wider than the image", "1000", "256", Rect(1000, 1032, 32, 16)},
        {"an image wider than any count", "0", "1e30", Rect(64, 0, 32, 16)},
        {"an image width that is no number", "0", "nan", Rect(0, 32, 32, 16)},
        {"a plain image of 4 across", "0", "128", Rect(64, 0, 32, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text =
            std::string("<?xml version=\"1.0\"?><map orientation=\"orthogonal\" width=\"3\" height=\"1\" "
                        "tilewidth=\"32\" tileheight=\"16\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" "
                        "tileheight=\"16\" margin=\"") +
            c.margin + "\"><image source=\"t.png\" width=\"" + c.imageWidth +
            "\" height=\"64\"/></tileset><layer name=\"Ground\">" + dataElement("encoding=\"csv\"", "1,2,3") +
            "</layer></map>";
        TileMap* map = TileMap::create(writeFile("tiles.tmx", text));
        ASSERT_NE(map, nullptr);
        Sprite* third = map->layer("Ground")->tileAt(2, 0);
        ASSERT_NE(third, nullptr);
        // This test writes no t.png, so the rectangle comes from the numbers in the map and not
        // from a loaded picture.
        EXPECT_EQ(third->getTextureRect(), c.rect);
    }
}

TEST_F(TileMapTest, ATilesetImageNamedOutsideTheMapsFolderIsRefused) {
    // The same bytes are used inside and outside the folder, so only the place of the file can
    // make a case differ.
    const std::string picture = testing_support::fixtureBytes("engine/digits.png");
    writeFile("outside.png", picture);
    writeFile("maps/inside.png", picture);
    // The link's name lies in the map's folder but its target does not. The name alone gives no
    // sign of that, so the reader has to follow the link to refuse it. ASSERT is used because the
    // last case means nothing without the link.
    ASSERT_EQ(::symlink((writablePath() + "outside.png").c_str(), (writablePath() + "maps/link.png").c_str()), 0);
    struct Case {
        std::string source;
        bool refused;
    };
    // A plain name beside the map, a way up through the parent folder, an absolute path, and the
    // link.
    const Case cases[] = {
        {"inside.png", false},
        {"../outside.png", true},
        {writablePath() + "outside.png", true},
        {"link.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        LogSink::clear();
        const std::string text =
            "<?xml version=\"1.0\"?><map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"32\" "
            "tileheight=\"16\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" tileheight=\"16\"><image source=\"" +
            c.source + "\" width=\"256\" height=\"280\"/></tileset><layer name=\"Ground\">" +
            dataElement("encoding=\"csv\"", "1") + "</layer></map>";
        TileMap* map = TileMap::create(writeFile("maps/m.tmx", text));
        ASSERT_NE(map, nullptr);
        // The log line must appear for a refused image and must be absent for the accepted one, so
        // both directions are checked.
        EXPECT_EQ(LogSink::contains("tileset image \"" + c.source + "\" named by"), c.refused);
        Sprite* tile = map->layer("Ground")->tileAt(0, 0);
        // Refusing the image costs only the texture: the map still loads and the cell still has
        // its sprite.
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getTexture() == nullptr, c.refused);
    }
}

}  // namespace
