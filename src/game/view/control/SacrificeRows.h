#pragma once
// The framed block that both evolution-by-recipe pages show a recipe's sacrifices
// in: a frame (188 x 155) centred at (105, frameMiddle) of the half page, three
// captioned rows of slots (the swallowed mercenaries and the equipment, 1 x 3
// tiles 16 apart; the material, one tile) and the material's name and count to the
// right of its tile. The pages differ only in the heights the rows stand at.

#include "engine/base/Geometry.h"

namespace ce {
class CELabelTTFStroke;
}
namespace engine {
class Node;
}
class GridTile;

namespace sacrifice_rows {

// Heights (of the bottom left corners) of one row's caption and grid.
struct RowHeights {
    float caption;
    float grid;
};
struct MaterialHeights {
    float caption;
    float grid;
    float name;
    float amount;
};

struct Rows {
    GridTile* swallow = nullptr;
    GridTile* treasure = nullptr;
    GridTile* material = nullptr;
    ce::CELabelTTFStroke* materialName = nullptr;
    ce::CELabelTTFStroke* materialAmount = nullptr;
};

// Adds the block to `page`, its grids without a delegate (the screen sets its
// own). A missing frame picture leaves the rows without it (logged); a row that
// cannot be made stays none.
Rows add(engine::Node* page, float frameMiddle, const RowHeights& swallow, const RowHeights& treasure,
         const MaterialHeights& material);

}  // namespace sacrifice_rows
