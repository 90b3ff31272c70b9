#pragma once
// One layer of a tiled map: a grid of tile ids, row 0 at the top, and the sprites of
// the tiles asked for. Sizes are in points as the map file writes them (not divided
// by the content scale).
//
// A tile at column c, row r of a layer of C columns and R rows, with the map tile
// size tw × th, has its bottom-left corner at
// - orthogonal: (c·tw, (R − r − 1)·th);
// - isometric: (tw/2·(C + c − r − 1), th/2·(2R − c − r − 2)), so that the diamonds
//   meet edge to edge with the top corner of (0, 0) at the layer's top centre.
// The content size is (C·tw, R·th). Colour and opacity cascade to the tiles.
//
// A tile's sprite is made when it is first asked for, and, while drawing is on, for
// every non-empty cell when the layer is first drawn, so a drawn layer shows all
// its tiles. With drawing off the layer holds only the sprites asked for.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

enum TileOrientation { kTileOrientationOrthogonal, kTileOrientationIsometric };

// Tiles of ids from `firstGid` on, cut from one image left to right, top to bottom.
struct TileSet {
    uint32_t firstGid = 1;
    std::string name;
    Size tileSize;
    unsigned spacing = 0;
    unsigned margin = 0;
    Size imageSize;
    // Resolved; empty when the image is not there (its tiles then show no texture).
    std::string imagePath;

    // Where the tile of `id` lies in the image, as written.
    Rect rectOf(uint32_t id) const;
};
using TileSets = std::shared_ptr<const std::vector<TileSet>>;

class TileLayer : public Node {
public:
    // The flip bits of a stored id. Horizontal and vertical flips show on the sprite;
    // the diagonal one is kept out of the id and not shown.
    static constexpr uint32_t kFlippedHorizontally = 0x80000000u;
    static constexpr uint32_t kFlippedVertically = 0x40000000u;
    static constexpr uint32_t kFlippedDiagonally = 0x20000000u;
    static constexpr uint32_t kFlipBits = kFlippedHorizontally | kFlippedVertically | kFlippedDiagonally;

    struct Description {
        std::string name;
        unsigned columns = 0;
        unsigned rows = 0;
        // columns × rows ids, row by row from the top, flip bits included.
        std::vector<uint32_t> ids;
        TileSets tileSets;
        TileOrientation orientation = kTileOrientationOrthogonal;
        Size mapTileSize;
    };

    TileLayer() = default;
    ~TileLayer() override;

    // None, with a warning, when the ids do not fill the grid.
    static TileLayer* create(Description description);
    virtual bool initWithDescription(Description description);

    const std::string& getLayerName() const { return grid_.name; }
    // Columns × rows.
    Size getLayerSize() const { return Size(static_cast<float>(grid_.columns), static_cast<float>(grid_.rows)); }
    TileOrientation getLayerOrientation() const { return grid_.orientation; }
    // The size tiles are placed by; moves the tiles made so far and sets the content size.
    void setMapTileSize(const Size& size);
    const Size& getMapTileSize() const { return grid_.mapTileSize; }

    // The tile id without flip bits; 0 when the cell is empty, and outside the
    // layer (with a warning).
    uint32_t tileIdAt(int column, int row) const;
    // The tile's sprite, made on first asking: a child with anchor (0, 0) at
    // `positionAt`, its z the cell's index. None when the cell is empty or outside.
    Sprite* tileAt(int column, int row);
    // The bottom-left corner of a cell in the layer (see the top of this file).
    Point positionAt(int column, int row) const;

    // Draws every tile: the sprites not asked for yet are made first.
    void visit() override;

    void describe(DumpFields& fields) const override;

private:
    bool contains(int column, int row) const;
    unsigned indexOf(int column, int row) const { return static_cast<unsigned>(row) * grid_.columns + column; }
    const TileSet* tileSetOf(uint32_t id) const;
    Sprite* makeTile(int column, int row, uint32_t storedId);

    Description grid_;            // as made; the map tile size follows setMapTileSize
    std::vector<Sprite*> tiles_;  // by cell index; retained once made
    bool allTilesMade_ = false;
};

}  // namespace engine
