/*
 * Builds a list of gains in a scroll view: one text line per amount, and one grid holding all the
 * articles of a call. addAcquisitions() sorts the records into these two kinds, and the
 * addAwardItem() overloads turn each into a node that addToLayouter() appends and scrolls to. The
 * grid calls back here for each tile's picture, border and label. Lines pile up over several calls
 * until the view exits, which empties the layouter.
 */
#include "game/controller/AwardController.h"

#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorArticleVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELayouter/CELayouter.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"
#include "platform/GameLocalize.h"

namespace {

constexpr float kColumnGap = 4;
constexpr int kGridHGap = 6;
constexpr int kGridVGap = 4;

// The line of a gain by target id: a named amount, or an amount behind a picture.
struct AwardLine {
    int type;
    const char* textKey;  // none: the picture stands for the name
    const char* picture;
};
// Exactly one of textKey and picture is set per entry; addAwardItem() relies on this, as it reads
// picture whenever textKey is null.
const AwardLine kAwardLines[] = {
    {1, "VC_AWARD_003", nullptr},         {4, nullptr, "icon_gold.png"},   {5, nullptr, "icon_token.png"},
    {6, nullptr, "icon_money.png"},       {7, "VC_AWARD_001", nullptr},    {8, "VC_AWARD_002", nullptr},
    {10, nullptr, "icon_honour.png"},     {15, nullptr, "icon_brew.png"}, {16, nullptr, "icon_nectar.png"},
};

const AwardLine* lineOf(int type) {
    for (const AwardLine& line : kAwardLines) {
        if (line.type == type) return &line;
    }
    return nullptr;
}

// The tile texts of the item grid, keyed on the tile's record.
namespace inner {

// A tile's record is either an owned item, used directly, or a gain, whose article is looked up;
// any other type gives no picture.
engine::SpriteFrame* getContentSF(engine::Object* record) {
    if (auto* owned = dynamic_cast<ActorArticleVO*>(record)) return addition::article::getContentSF(owned);
    if (auto* gain = dynamic_cast<AcquisitionVO*>(record)) return addition::article::getContentSF(gain->getArticle());
    return nullptr;
}

engine::SpriteFrame* getBorderSF(engine::Object* record) {
    if (auto* owned = dynamic_cast<ActorArticleVO*>(record)) return addition::article::getBorderSF(owned);
    if (auto* gain = dynamic_cast<AcquisitionVO*>(record)) return addition::article::getBorderSF(gain->getArticle());
    return nullptr;
}

std::string getLabel(engine::Object* record) {
    if (auto* owned = dynamic_cast<ActorArticleVO*>(record)) return addition::article::getLabel(owned);
    if (auto* gain = dynamic_cast<AcquisitionVO*>(record)) {
        const AcquisitionValueBean* amount = gain->getAmount();
        const int64_t value = amount ? amount->getBaseValue() : 0;
        // A single piece carries no number: 1, or a missing amount counted as 0, gives an empty
        // label, while 5 gives "5".
        return value >= 2 ? std::to_string(value) : std::string();
    }
    return std::string();
}

}  // namespace inner

}  // namespace

engine::SpriteFrame* AwardController::gridTileItemContnet(GridTile*, GridTileItem* item) {
    return item ? inner::getContentSF(item->getData()) : nullptr;
}

engine::SpriteFrame* AwardController::gridTileItemBorder(GridTile*, GridTileItem* item) {
    return item ? inner::getBorderSF(item->getData()) : nullptr;
}

std::string AwardController::gridTileItemLabel(GridTile*, GridTileItem* item) {
    return item ? inner::getLabel(item->getData()) : std::string();
}

bool AwardController::init() {
    if (!ScreenController::init()) return false;
    AwardView* view = getView();
    // Without a view init() still succeeds, but layouter_ is not created, so addToLayouter() drops
    // whatever is added later.
    if (!view) return true;
    layouter_ = ce::CENodeLayouter::createWithGap(false, kColumnGap, ce::kCEAlignmentTopOrLeft);
    if (!layouter_) return false;
    if (ce::CENodeScrollView* scroll = view->getNodeScrollView()) scroll->setContainer(layouter_);
    if (ce::CEButton* sure = view->getSureBtn()) sure->setTarget(this, MENU_FN(AwardController::onOKButtonTouched));
    return true;
}

void AwardController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Empties the list but keeps the layouter as the scroll view's container, so the next showing
    // starts blank and can be filled again.
    if (layouter_) layouter_->removeAllChildrenWithCleanup(true);
}

void AwardController::addAcquisitions(engine::Array* acquisitions) {
    if (!acquisitions) return;
    engine::Array* items = engine::Array::create();
    for (engine::Object* entry : *acquisitions) {
        auto* gain = dynamic_cast<AcquisitionVO*>(entry);
        if (!gain) break;
        // Articles are collected instead of added at once, so their grid comes after the amount
        // lines whatever the input order. An amount for target id 4, an article and an amount for
        // id 10 show as the line for 4, the line for 10, then the grid.
        if (AcquisitionVO::isArticleTarget(gain->getTargetType())) {
            items->addObject(gain);
            continue;
        }
        const AcquisitionValueBean* amount = gain->getAmount();
        // A gain without an amount still gets its line, showing 0.
        addAwardItem(amount ? amount->getBaseValue() : 0, gain->getTargetId());
    }
    if (items->count() > 0) addAwardItem(items);
}

void AwardController::addAwardItem(int64_t amount, int type) {
    const AwardLine* line = lineOf(type);
    // An id missing from kAwardLines adds no line and leaves only a log entry, so a new kind of
    // gain needs an entry in that table.
    if (!line) {
        engine::log("AwardController: no award line for target id %d (amount %lld)", type,
                    static_cast<long long>(amount));
        return;
    }
    const long long value = static_cast<long long>(amount);
    // The localized name is escaped because it is placed inside markup, where special characters
    // would otherwise be read as tags. The picture name comes from the fixed table and goes in as
    // it is.
    const std::string markup =
        line->textKey
            ? engine::formatString("<font>%s</font><font> %lld</font>", RTLabel::escape(LOC_TEXT(line->textKey)).c_str(),
                                   value)
            : engine::formatString("<img src='%s' type='2' /><font>  %lld</font>", line->picture, value);
    addToLayouter(RTLabel::create(markup));
}

void AwardController::addAwardItem(engine::Array* items) {
    if (!items || items->count() == 0) return;
    const int count = static_cast<int>(items->count());
    // Rounds up so that a partly filled last row still counts: with 5 columns, 10 items would need
    // 2 rows and 11 would need 3.
    const int rows = count / kGridColumns + (count % kGridColumns ? 1 : 0);
    // The controller is passed in as the source of the tiles' pictures, borders and labels, so the
    // grid depends on it.
    GridTile* grid = GridTile::create(this, rows, kGridColumns, kGridHGap, kGridVGap);
    if (!grid) return;
    grid->setGridData(items);
    addToLayouter(grid);
}

void AwardController::addAwardItem(engine::Node* node) { addToLayouter(node); }

// All the addAwardItem() overloads end here. A null node, or a controller without layouter or
// view, is ignored without a message.
void AwardController::addToLayouter(engine::Node* node) {
    AwardView* view = getView();
    if (!node || !layouter_ || !view) return;
    // Added before the heights are read, so that the offset below can take the new node into
    // account. With a view height of 200, content of 120 gives offset 80 and content of 300 gives
    // 0.
    layouter_->addChild(node);
    ce::CENodeScrollView* scroll = view->getNodeScrollView();
    const float viewHeight = scroll->getViewSize().height;
    const float contentHeight = scroll->getContentSize().height;
    // Shorter content stays at the top; longer content shows its newest line.
    scroll->setContentOffset(engine::Point(0, viewHeight > contentHeight ? viewHeight - contentHeight : 0), false);
}

void AwardController::onOKButtonTouched(engine::Object*) {
    // Only announces the close on the view; removing the page is left to whoever listens for the
    // event.
    if (AwardView* view = getView()) view->dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
}
