/*
 * Assembles the evolution page from top to bottom in init and keeps pointers to the parts that
 * change later. The grid is made without a delegate and the value label and name start without
 * content, so the page shows nothing about a mercenary until its controller fills it. The growth
 * bar is the one kept part that may be absent.
 */
#include "game/view/EvolveView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/ItemLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

constexpr float kTitleSize = 9;
constexpr float kCaptionSize = 11;
const engine::Rgb kGold{255, 215, 0};
const engine::Rgb kBarColour{40, 220, 220};
const engine::Rgb kPreviewColour{155, 50, 255};
// Centred at x 105, a bar of 160 runs from 25 to 185, inside the 210 wide page.
constexpr float kBarLength = 160;
constexpr int kTileGap = 4;
// Empty tiles show the add mark.
constexpr int kAddMarks = 1;

}  // namespace

bool EvolveView::init() {
    if (!DialogViewM::init()) return false;
    addLabel(this, LOC_TEXT("V_EVOLVE_001"), kTitleSize, kGold, Point(16, 225), kBottomLeft);
    addLabel(this, LOC_TEXT("V_EVOLVE_002"), kCaptionSize, kCaption, Point(16, 209), kBottomLeft);
    // Shares the caption's height of 209 and starts at x 52, so a longer translation of the
    // caption could run into the name.
    evolveToNameTL_ = addLabel(this, "", kCaptionSize, kWhite, Point(52, 209), kBottomLeft);
    if (!evolveToNameTL_) return false;
    // Without its frames the bar is not made; the page goes on without it.
    evolveProgress_ = ce::createPreProgressWithColor(kBarColour, kPreviewColour);
    // Users of getEvolveProgress() need the same null check, because init succeeds without the
    // bar.
    if (evolveProgress_) {
        evolveProgress_->setTotalLength(kBarLength);
        EngineUtil::addChildToParent(evolveProgress_, this, Point(105, 198), kCentre);
    }
    addLabel(this, LOC_TEXT("V_EVOLVE_003"), kCaptionSize, kCaption, Point(16, 167), kBottomLeft);
    // The screen's controller becomes the grid's delegate when it is made.
    mercenaryGridTiles_ = GridTile::create(nullptr, kVictimRows, kVictimColumns, kTileGap, kTileGap);
    if (!mercenaryGridTiles_) return false;
    mercenaryGridTiles_->setISMState(kAddMarks);
    // Makes the grid's anchor count, so that (105, 100) is its centre and not its corner.
    mercenaryGridTiles_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(mercenaryGridTiles_, this, Point(105, 100), kCentre);
    addLabel(this, LOC_TEXT("V_EVOLVE_004"), kCaptionSize, kCaption, Point(16, 12), kBottomLeft);
    growthValueIL_ = ItemLabel::createWithSize(engine::Size(72, 16));
    evolveBtn_ = ce::createShortBtnWithString(LOC_TEXT("BTN_024"));
    swallowBtn_ = ce::createBtnWithString(LOC_TEXT("BTN_024"));
    // The three are checked together before any of them is added, so each pointer is valid in the
    // placement below and after a successful init.
    if (!growthValueIL_ || !evolveBtn_ || !swallowBtn_) return false;
    EngineUtil::addChildToParent(growthValueIL_, this, Point(54, 11), kBottomLeft);
    EngineUtil::addChildToParent(evolveBtn_, this, Point(146, 187), kBottomLeft);
    EngineUtil::addChildToParent(swallowBtn_, this, Point(131, 9), kBottomLeft);
    return true;
}
