/*
 * Lays out the forging page: the article on top, a framed grid of materials in the middle, the
 * cost and the forge button at the bottom. Each material has a tile and a count label, kept at the
 * same index in two arrays, so a caller can fill both by slot number. The view only creates the
 * controls and leaves their contents blank.
 */
#include "game/view/MaterialForgeView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kBottomLeft;
using control_parts::kCaption;
using control_parts::kCentre;
using engine::Point;

namespace {

const engine::Rgb kAmountColour(0, 255, 0);
const engine::Size kFrameSize(188, 124);
const engine::Size kCountSize(42, 16);
const engine::Size kMoneySize(130, 16);
constexpr float kCountFont = 9;
constexpr float kFrameCentreY = 114;
// Half a column's width: the 188-point frame holds four columns of 47, and centres fall at odd
// multiples of 23.5.
constexpr float kTilePitchX = 23.5f;
constexpr float kTileRowPitch = 58;

// A tile's centre in the frame, whose lower-left corner is the origin.
Point tileAt(unsigned i) { return Point(kTilePitchX * (2 * (i % 4) + 1), 99 - kTileRowPitch * (i / 4)); }
// Slot 5 is column 1 of row 1, so its count is at x = 23.5 * 3 = 70.5 and y = 71 - 58 = 13, while
// its tile is at y = 99 - 58 = 41. A count thus sits 28 below its tile's centre.
Point countAt(unsigned i) { return Point(kTilePitchX * (2 * (i % 4) + 1), 71 - kTileRowPitch * (i / 4)); }

}  // namespace

// Gives up the references taken in init. The arrays are not child nodes, so removing the view's
// children would not release them.
MaterialForgeView::~MaterialForgeView() {
    engine::safeRelease(materialGTIs_);
    engine::safeRelease(materialILs_);
}

bool MaterialForgeView::init() {
    if (!DialogViewM::init()) return false;
    // Retained because the arrays must outlive init; both have to exist before the loop below
    // fills them.
    engine::assignRetained(materialGTIs_, engine::Array::create());
    engine::assignRetained(materialILs_, engine::Array::create());
    EngineUtil::addChildToParent(EngineUtil::spriteOrEmpty("item_bg_005_normal.png"), this, Point(105, 218), kCentre);
    forgeArticle_ = control_parts::addTile(this, Point(20, 200), kBottomLeft);
    forgeArticleNameTL_ = control_parts::addLabel(this, "", 11, control_parts::kWhite, Point(64, 217), kBottomLeft);
    forgeArticleAmountTL_ = control_parts::addLabel(this, "", 11, kAmountColour, Point(64, 200), kBottomLeft);
    control_parts::addLabel(this, LOC_TEXT("V_MATERIALFORGE_001"), 11, kCaption, Point(15, 176), kBottomLeft);
    engine::Node* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png");
    // A bare node stands in for a missing picture, and with the same size the grid keeps its
    // positions.
    if (!frame) frame = engine::Node::create();
    frame->setContentSize(kFrameSize);
    EngineUtil::addChildToParent(frame, this, Point(105, kFrameCentreY), kCentre);
    for (unsigned i = 0; i < kMaterialTiles; ++i) {
        GridTileItem* tile = control_parts::addTile(frame, tileAt(i), kCentre);
        ItemLabel* count = ItemLabel::createWithSize(kCountSize);
        if (!tile || !count) return false;
        count->setFontSize(kCountFont);
        count->setHorizontalAlignment(engine::kAlignCenter);
        EngineUtil::addChildToParent(count, frame, countAt(i), kCentre);
        // Both arrays grow in the same pass, which keeps tile i and count i together.
        materialGTIs_->addObject(tile);
        materialILs_->addObject(count);
    }
    control_parts::addLabel(this, LOC_TEXT("V_MATERIALFORGE_002"), 11, kCaption, Point(15, 33), kBottomLeft);
    EngineUtil::addChildToParent(EngineUtil::spriteOrEmpty("icon_money.png"), this, Point(42, 33), kBottomLeft);
    moneyTL_ = ItemLabel::createWithSize(kMoneySize);
    forgeBtn_ = ce::createBtnWithString(LOC_TEXT("BTN_034"));
    // Checked before the last two are added to the view, and a missing one makes init fail.
    if (!forgeArticle_ || !forgeArticleNameTL_ || !forgeArticleAmountTL_ || !moneyTL_ || !forgeBtn_) return false;
    EngineUtil::addChildToParent(moneyTL_, this, Point(65, 32), kBottomLeft);
    EngineUtil::addChildToParent(forgeBtn_, this, Point(105, 17), kCentre);
    return true;
}
