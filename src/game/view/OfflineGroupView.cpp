/*
 * Builds the candidate page in a single pass of init(), adding each piece to the view as it is
 * made. The pointers kept in fields back the getters, so those are of use only after init() has
 * run. A missing table or refresh button fails the page, while a missing frame, price or gold mark
 * is passed over, the last two leaving their getters null.
 */
#include "game/view/OfflineGroupView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TtfLabel.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;
using engine::Size;

namespace {
const Point kTableCentre{105, 140};
constexpr float kPriceSize = 11;
}  // namespace

bool OfflineGroupView::init() {
    if (!DialogViewM::init()) return false;
    // Added before the table, so that it lies behind the rows.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setPreferredSize(Size(188, 204));
        EngineUtil::addChildToParent(frame, this, kTableCentre, kCentre);
    }
    tableView_ = ce::CETableView::create(Size(178, 200));
    if (!tableView_) return false;
    // The kCentre anchor in the next call counts only once the table stops ignoring its anchor for
    // positioning.
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, kTableCentre, kCentre);

    goldRefreshBtn_ = ce::CEButton::createWithFrameName("button_001_normal.png", nullptr, nullptr,
                                                        ce::kCEButtonTypeScale);
    if (goldRefreshBtn_) {
        goldRefreshBtn_->setTitleForState(LOC_TEXT("BTN_051"), ce::kCEItemStateAll);
        EngineUtil::addChildToParent(goldRefreshBtn_, this, Point(12, 9), kBottomLeft);
    }
    addLabel(this, LOC_TEXT("V_OFFLINEGROUP_001"), kPriceSize, kCaption, Point(80, 12), kBottomLeft);
    goldCountTL_ = GameUtil::createLabelTTF("5", kPriceSize, kFont);
    if (goldCountTL_) EngineUtil::addChildToParent(goldCountTL_, this, Point(106, 12), kBottomLeft);
    // The price is in gold, so the mark is gold's.
    goldSymbol_ = GameUtil::getCurrencySP(LeadingActorUtil::kCurrencyGold);
    if (goldSymbol_) EngineUtil::addChildToParent(goldSymbol_, this, Point(127, 12), kBottomLeft);
    // The table was checked above, so the button alone decides here; the price label and the mark
    // may still be null when this returns true.
    return goldRefreshBtn_ != nullptr;
}
