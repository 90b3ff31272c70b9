#pragma once
// A tiled map read from a map editor's XML file (".tmx"): map size in tiles, tile
// size, orientation, tilesets with their images, and the tile layers as children
// in file order. Sizes are in points as the file writes them. Layer data may be
// XML, CSV or base64, plain, zlib or gzip; external tilesets (".tsx") are skipped
// with a warning. Orthogonal and isometric maps are supported.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TileLayer.h"

namespace engine {

class TileMap : public Node {
public:
    TileMap() = default;

    // None, with a log line, when the file is missing, damaged or of an
    // orientation not supported.
    static TileMap* create(const std::string& tmx);
    virtual bool initWithFile(const std::string& tmx);

    // Columns × rows.
    const Size& getMapSize() const { return mapSize_; }
    const Size& getTileSize() const { return tileSize_; }
    TileOrientation getMapOrientation() const { return orientation_; }
    // The first layer of that name; none when absent.
    TileLayer* layer(const std::string& name) const;

    void describe(DumpFields& fields) const override;

private:
    Size mapSize_;
    Size tileSize_;
    TileOrientation orientation_ = kTileOrientationOrthogonal;
};

}  // namespace engine
