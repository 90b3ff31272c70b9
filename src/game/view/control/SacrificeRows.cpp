/*
 * Builds one framed block of captions, slot grids and text labels on a page and hands the created
 * pieces back in a plain struct. The x positions, gaps and frame size are fixed here, while each
 * height comes from the caller. The page holds the pieces as children, so the returned pointers
 * are good only as long as they stay on it.
 */
#include "game/view/control/SacrificeRows.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTile.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace sacrifice_rows {

namespace {

constexpr float kTextSize = 11;
constexpr float kCaptionX = 16;
constexpr float kGridX = 48;
constexpr float kLabelX = 90;
constexpr int kHGap = 16;
constexpr int kVGap = 4;
const engine::Size kFrameSize(188, 155);

// Makes one row of `columns` tiles whose lower left corner stands at (48, y). With the ignore flag
// off the position refers to the anchor point, so both calls are needed before `y` means the lower
// edge. Gives null when no grid could be made, so callers test the result.
GridTile* addGrid(engine::Node* page, int columns, float y) {
    GridTile* grid = GridTile::create(nullptr, 1, columns, kHGap, kVGap);
    if (!grid) return nullptr;
    grid->ignoreAnchorPointForPosition(false);
    grid->setAnchorPoint(kBottomLeft);
    grid->setPosition(Point(kGridX, y));
    page->addChild(grid);
    return grid;
}

}  // namespace

Rows add(engine::Node* page, float frameMiddle, const RowHeights& swallow, const RowHeights& treasure,
         const MaterialHeights& material) {
    Rows rows;
    addFrame(page, kFrameSize, frameMiddle, "sacrifice rows");
    addLabel(page, LOC_TEXT("V_EVOLVEHIGHGRADE_003"), kTextSize, kCaption, Point(kCaptionX, swallow.caption),
             kBottomLeft);
    rows.swallow = addGrid(page, 3, swallow.grid);
    addLabel(page, LOC_TEXT("V_EVOLVEHIGHGRADE_004"), kTextSize, kCaption, Point(kCaptionX, treasure.caption),
             kBottomLeft);
    rows.treasure = addGrid(page, 3, treasure.grid);
    addLabel(page, LOC_TEXT("V_EVOLVEHIGHGRADE_005"), kTextSize, kCaption, Point(kCaptionX, material.caption),
             kBottomLeft);
    rows.material = addGrid(page, 1, material.grid);
    // Both labels start empty at x 90; the caller fills them through the returned struct.
    rows.materialName = addLabel(page, "", kTextSize, kWhite, Point(kLabelX, material.name), kBottomLeft);
    rows.materialAmount = addLabel(page, "", kTextSize, kWhite, Point(kLabelX, material.amount), kBottomLeft);
    return rows;
}

}  // namespace sacrifice_rows
