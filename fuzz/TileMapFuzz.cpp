// Arbitrary bytes as a tiled map file: the map and layer attributes, the tilesets
// and their numbers, every layer data encoding and compression, and the tiles
// that the battle field asks for. Nothing may crash, leak, hit undefined
// behaviour or take memory that the data does not justify.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "engine/sprite/TextureCache.h"
#include "engine/tilemap/TileLayer.h"
#include "engine/tilemap/TileMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PoolScope pool;
    const std::string path = fuzz_support::writeInput("map.tmx", data, size);
    engine::TileMap* map = engine::TileMap::create(path);
    if (!map) {
        fuzz_support::forgetLog();
        return 0;
    }
    for (engine::TileLayer* layer : engine::each<engine::TileLayer>(map->getChildren())) {
        // A few cells of each layer, its last corner (a layer may have no cells, or
        // any number of columns with no rows), and one outside.
        const engine::Size cells = layer->getLayerSize();
        const int columns = static_cast<int>(std::min(cells.width, 65536.0f));
        const int rows = static_cast<int>(std::min(cells.height, 65536.0f));
        for (int row = 0; row < rows && row < 8; ++row) {
            for (int column = 0; column < columns && column < 8; ++column) layer->tileAt(column, row);
        }
        if (columns > 0 && rows > 0) layer->tileAt(columns - 1, rows - 1);
        layer->tileIdAt(columns, rows);
        layer->setMapTileSize(engine::Size(64, 32));
    }
    engine::TextureCache::getInstance()->removeAllTextures();
    fuzz_support::forgetLog();
    return 0;
}
