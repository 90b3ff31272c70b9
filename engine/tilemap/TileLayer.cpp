/*
 * Keeps a layer's ids and a parallel array of sprite pointers, both indexed row by row, and turns
 * ids into sprites on demand. tileAt checks the cell and calls makeTile, which finds the tileset,
 * cuts the rectangle and attaches the sprite as a child; visit runs tileAt over the whole grid
 * once a renderer is there. The layer takes its own reference to each sprite it stores, so a
 * pointer in the array stays valid after the sprite leaves the child list.
 */
#include "engine/tilemap/TileLayer.h"

#include <algorithm>
#include <utility>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/TextureCache.h"

namespace engine {

Rect TileSet::rectOf(uint32_t id) const {
    const float stepX = tileSize.width + spacing, stepY = tileSize.height + spacing;
    // The last tile in a row has no spacing after it, so one is added to make every tile a full
    // step. With tiles of 32, spacing 2, margin 1 and an image 102 wide, 102 / 34 gives 3 columns,
    // where 100 / 34 would fall short of 3.
    const float usableWidth = imageSize.width - 2.0f * margin + spacing;
    // The file's numbers may put the margins beyond the image, or give any width.
    const unsigned columns = stepX > 0 ? std::max(1u, clampToUnsigned(usableWidth / stepX)) : 1u;
    // Needs id >= firstGid, or the subtraction wraps; tileSetOf picks sets that meet this.
    const uint32_t local = id - firstGid;
    return Rect(margin + static_cast<float>(local % columns) * stepX, margin + static_cast<float>(local / columns) * stepY,
                tileSize.width, tileSize.height);
}

TileLayer::~TileLayer() {
    for (Sprite* tile : tiles_) safeRelease(tile);
}

TileLayer* TileLayer::create(Description description) {
    TileLayer* layer = new TileLayer();
    return autoreleased(layer, layer->initWithDescription(std::move(description)));
}

bool TileLayer::initWithDescription(Description description) {
    // Widened before multiplying, so that a 32-bit product cannot wrap and match a wrong count.
    // The equality is what keeps indexOf within both arrays for any cell that contains() accepts.
    if (description.ids.size() != static_cast<size_t>(description.columns) * description.rows) {
        warn("TileLayer \"%s\": %zu ids for %u x %u cells", description.name.c_str(), description.ids.size(),
             description.columns, description.rows);
        return false;
    }
    if (!Node::init()) return false;
    grid_ = std::move(description);
    tiles_.assign(grid_.ids.size(), nullptr);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Comes after grid_ and tiles_ are filled, since it reads both to set the content size.
    setMapTileSize(grid_.mapTileSize);
    return true;
}

void TileLayer::setMapTileSize(const Size& size) {
    grid_.mapTileSize = size;
    setContentSize(Size(grid_.columns * size.width, grid_.rows * size.height));
    // A layer of no columns has no tiles either, so the division below is never reached with zero.
    for (unsigned index = 0; index < tiles_.size(); ++index) {
        if (tiles_[index]) tiles_[index]->setPosition(positionAt(index % grid_.columns, index / grid_.columns));
    }
}

bool TileLayer::contains(int column, int row) const {
    return column >= 0 && row >= 0 && static_cast<unsigned>(column) < grid_.columns &&
           static_cast<unsigned>(row) < grid_.rows;
}

uint32_t TileLayer::tileIdAt(int column, int row) const {
    if (!contains(column, row)) {
        warn("TileLayer \"%s\": no cell (%d, %d) in %u x %u", grid_.name.c_str(), column, row, grid_.columns,
             grid_.rows);
        return 0;
    }
    return grid_.ids[indexOf(column, row)] & ~kFlipBits;
}

Sprite* TileLayer::tileAt(int column, int row) {
    if (tileIdAt(column, row) == 0) return nullptr;
    // A reference to the slot itself, so the sprite made below is kept for later calls. tileIdAt
    // has already refused cells outside the grid.
    Sprite*& tile = tiles_[indexOf(column, row)];
    // A tile that game code took off the layer is made anew.
    if (tile && tile->getParent() != this) safeRelease(tile);
    if (!tile) tile = makeTile(column, row, grid_.ids[indexOf(column, row)]);
    return tile;
}

const TileSet* TileLayer::tileSetOf(uint32_t id) const {
    const TileSet* found = nullptr;
    if (!grid_.tileSets) return nullptr;
    for (const TileSet& set : *grid_.tileSets) {
        // The highest firstGid not above the id wins, whatever the order of the sets: with sets
        // from 1 and 101, id 100 belongs to the first and id 150 to the second.
        if (set.firstGid <= id && (!found || set.firstGid > found->firstGid)) found = &set;
    }
    return found;
}

Sprite* TileLayer::makeTile(int column, int row, uint32_t storedId) {
    const uint32_t id = storedId & ~kFlipBits;
    const TileSet* set = tileSetOf(id);
    Texture* texture =
        set && !set->imagePath.empty() ? TextureCache::getInstance()->addImage(set->imagePath) : nullptr;
    const Rect rect = set ? set->rectOf(id) : Rect(Point(), grid_.mapTileSize);
    Sprite* tile = Sprite::createWithTexture(texture, rect);
    if (!tile) return nullptr;
    tile->setAnchorPoint(Point());
    tile->setFlipX((storedId & kFlippedHorizontally) != 0);
    tile->setFlipY((storedId & kFlippedVertically) != 0);
    tile->setPosition(positionAt(column, row));
    // The cell's index as z: in a layer of 10 columns, cell (3, 2) gets 23.
    addChild(tile, static_cast<int>(indexOf(column, row)));
    tile->retain();
    return tile;
}

void TileLayer::visit() {
    // A hidden layer puts the work off until it is shown. Once the flag is set, a sprite taken off
    // the layer is made again only by tileAt, not by drawing.
    if (Renderer::current() && isVisible() && !allTilesMade_) {
        for (unsigned row = 0; row < grid_.rows; ++row) {
            for (unsigned column = 0; column < grid_.columns; ++column) {
                if (grid_.ids[indexOf(column, row)] & ~kFlipBits) tileAt(column, row);
            }
        }
        allTilesMade_ = true;
    }
    Node::visit();
}

Point TileLayer::positionAt(int column, int row) const {
    const float c = static_cast<float>(column), r = static_cast<float>(row);
    const float cols = static_cast<float>(grid_.columns), rows = static_cast<float>(grid_.rows);
    const float tw = grid_.mapTileSize.width, th = grid_.mapTileSize.height;
    if (grid_.orientation == kTileOrientationIsometric) {
        // For 2 x 2 cells of 64 x 32, cell (0, 0) lands at (32, 32); its top corner is then (64,
        // 64), the top centre of the 128 x 64 content.
        return Point(tw / 2 * (cols + c - r - 1), th / 2 * (2 * rows - c - r - 2));
    }
    return Point(c * tw, (rows - r - 1) * th);
}

void TileLayer::describe(DumpFields& fields) const {
    Node::describe(fields);
    fields.addText("layer", grid_.name);
    fields.addSize("cells", getLayerSize());
}

}  // namespace engine
