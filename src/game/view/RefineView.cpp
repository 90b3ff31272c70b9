/*
 * Lays out the refine page from the boxed table of lines, through the piece and spirit tiles, to
 * the cost row and the button. Pieces that change later are kept in fields and are all non-null
 * after a true init(). The captions, the box and the currency icon are not kept, so code that
 * wants to hide or show them has to go through the view's children.
 */
#include "game/view/RefineView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CESelTableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kCentre;
using control_parts::kLeftMiddle;
using engine::Point;

namespace {

const char* const kBox = "bg_rect_001_9scale.png";
// Shared by box and table. The box, 105 high, spans y 92.5 to 197.5, between the piece tile
// centred at 218 and the note at 87.
const Point kTableCentre(105, 145);
const engine::Size kBoxSize(188, 105);
const engine::Size kTableSize(180, 101);
const engine::Rgb kNoteColour(255, 215, 0);

}  // namespace

bool RefineView::init() {
    if (!DialogViewM::init()) return false;
    if (engine::NineSlice* box = engine::NineSlice::createWithSpriteFrameName(kBox)) {
        box->setContentSize(kBoxSize);
        EngineUtil::addChildToParent(box, this, kTableCentre, kCentre);
    } else {
        // The page works without its box, so this is logged and not treated as a failure.
        engine::warn("RefineView: no box %s", kBox);
    }
    // The limit of two locks is given to the table here, so changing kMaxLocks changes it for the
    // table as well.
    selTableView_ = ce::CESelTableView::create(kTableSize, kMaxLocks);
    if (!selTableView_) return false;
    selTableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(selTableView_, this, kTableCentre, kCentre);

    equipmentGTI_ = control_parts::addTile(this, Point(105, 218), kCentre);
    control_parts::addLabel(this, LOC_TEXT("V_REFINE_004"), 8, kNoteColour, Point(16, 87), kLeftMiddle);
    control_parts::addLabel(this, LOC_TEXT("V_REFINE_003"), 11, control_parts::kCaption, Point(16, 72), kLeftMiddle);
    spiritItem_ = control_parts::addTile(this, Point(86, 62), kCentre);
    // Must stay ahead of the next call, which uses the spirit tile.
    if (!equipmentGTI_ || !spiritItem_) return false;
    spiritItem_->setISMState(1);

    control_parts::addLabel(this, LOC_TEXT("V_REFINE_005"), 11, control_parts::kCaption, Point(16, 35), kLeftMiddle);
    engine::Sprite* currency = engine::Sprite::create();
    // Without a frame the sprite stays blank, and the cost keeps its fixed place at x 87.
    if (engine::SpriteFrame* frame = GameUtil::getCurrencySF(LeadingActorUtil::kCurrencyGoldAndToken)) {
        currency->setDisplayFrame(frame);
    }
    EngineUtil::addChildToParent(currency, this, Point(75, 35), kCentre);
    // Shows "0" until a real cost is set through getCostGoldTL().
    costGoldTL_ = control_parts::addLabel(this, "0", 11, control_parts::kWhite, Point(87, 35), kLeftMiddle);

    enchantBtn_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_055"));
    // The cost label is checked together with the button, before the button is placed.
    if (!costGoldTL_ || !enchantBtn_) return false;
    EngineUtil::addChildToParent(enchantBtn_, this, Point(105, 17), kCentre);
    return true;
}
