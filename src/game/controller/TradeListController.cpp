/*
 * Backs a paged table of offers: acceptPage appends the offers of a reply to one growing array and
 * reloads the table, whose callbacks read that array. A touch on the extra last row requests the
 * page after the current one, while a touch on an offer is passed to the subclass. The subclass
 * supplies the table and sends the requests. A list that is to start over needs restart before its
 * page 1 is accepted, otherwise the new offers land behind the old ones.
 */
#include "game/controller/TradeListController.h"

#include <string>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/PaginationSupport.h"
#include "Models/model/TradeItemVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ArticleInfoCell.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/LabelCell.h"
#include "platform/GameLocalize.h"
#include "services/BaseService.h"

namespace {

constexpr float kRowHeight = 42;
constexpr float kMoreRowHeight = 40;
// How far above the end of the previous content a further page shows from.
constexpr float kOverlap = 80;
constexpr float kFaultSeconds = 1.5f;

// Writes each field whether or not the offer has a value for it, because a recycled cell still
// shows its former offer.
void fillRow(ArticleInfoCell* cell, TradeItemVO* offer) {
    const int level = offer->getLevel();
    // Level 12 shows as the number followed by the S_LEVEL text; a level of 0 or less leaves the
    // label empty.
    cell->getLevelTL()->setString(level >= 1 ? std::to_string(level) + " " + LOC_TEXT("S_LEVEL") : std::string());
    cell->setCurrencyImg(offer->getCurrency());
    cell->getPriceTL()->setString(std::to_string(offer->getPrice()));
    cell->getNameTL()->setString(offer->getName());
    ActorArticleVO* item = offer->getActorArticle();
    GridTileItem* tile = cell->getSpiritItem();
    tile->setContentImage(item ? addition::article::getContentSF(item) : nullptr);
    tile->setBorderImage(item ? addition::article::getBorderSF(item) : nullptr);
    tile->setLabel(addition::tradeItem::getLabel(offer));
}

}  // namespace

TradeListController::~TradeListController() {
    BaseService::removeListenerEverywhere(this);
    // Uses the pointer stored by init: tableView() is pure virtual here, and the subclass that
    // implements it is already destroyed at this point.
    if (table_) {
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
    engine::safeRelease(offers_);
}

bool TradeListController::init() {
    if (!DialogController::init()) return false;
    setTradeItemArray(engine::Array::create());
    table_ = tableView();
    if (table_) {
        table_->setDataSource(this);
        table_->setDelegate(this);
    }
    return true;
}

// The table is not reloaded here; that happens when the next page is accepted. With addHight_ back
// at 0, that page is shown from its head.
void TradeListController::restart() {
    currentPage_ = 1;
    totalCount_ = 0;
    addHight_ = 0;
    if (offers_) offers_->removeAllObjects();
}

unsigned TradeListController::offerCount() const { return offers_ ? offers_->count() : 0; }

unsigned TradeListController::numberOfCellsInTableView(engine::TableView*) {
    if (!offers_) return 0;
    // With 20 offers and page 1 of 3 there are 21 cells, the last one at index 20; on page 3 of 3
    // there is a cell for each offer and no more.
    return offers_->count() + (showsMoreRow() ? 1 : 0);
}

engine::Size TradeListController::cellSizeForTable(engine::TableView* table) {
    // One size serves the whole table, so the "more" row gets the height of an offer row as well.
    return engine::Size(table->getViewSize().width, kRowHeight);
}

engine::TableViewCell* TradeListController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // The "more" row sits directly behind the offers, so its index equals the offer count. A
    // dequeued cell can be of either kind, which is why both branches test its type and create a
    // new cell if it does not fit.
    if (idx == offerCount() && showsMoreRow()) {
        if (auto* more = dynamic_cast<MoreCell*>(table->dequeueCell())) return more;
        return MoreCell::create(engine::Size(table->getViewSize().width, kMoreRowHeight));
    }
    ArticleInfoCell* cell = dynamic_cast<ArticleInfoCell*>(table->dequeueCell());
    if (!cell) cell = ArticleInfoCell::create();
    if (!cell) return nullptr;
    if (auto* offer = dynamic_cast<TradeItemVO*>(offers_ ? offers_->objectAtIndex(idx) : nullptr)) fillRow(cell, offer);
    return cell;
}

void TradeListController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell || !offers_) return;
    const unsigned idx = cell->getIdx();
    if (idx == offerCount() && showsMoreRow()) {
        requestPage(currentPage_ + 1);
        return;
    }
    if (auto* offer = dynamic_cast<TradeItemVO*>(offers_->objectAtIndex(idx))) offerTouched(offer);
}

bool TradeListController::acceptPage(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    GameUtil* util = GameUtil::getInstance();
    PaginationSupport* page = nullptr;
    if (util->checkStatus(envelope)) page = dynamic_cast<PaginationSupport*>(envelope->getResultData());
    if (!page) {
        // A reply that is not a GameServiceVO has no status to report, so -1 stands in for it.
        util->alertViewForOperateFail(envelope ? envelope->getStatus() : -1);
        return false;
    }
    currentPage_ = page->getCurrentPage();
    pageCount_ = page->getPageCount();
    totalCount_ = page->getTotalCount();
    if (!offers_) setTradeItemArray(engine::Array::create());
    if (engine::Array* items = page->getItems()) {
        for (unsigned i = 0; i < items->count(); ++i) {
            auto* offer = dynamic_cast<TradeItemVO*>(items->objectAtIndex(i));
            // Stops at the first entry that is not an offer; the offers before it stay appended.
            if (!offer) break;
            offers_->addObject(offer);
        }
    }
    ce::CETableView* table = tableView();
    // Without a table the page still counts as accepted, since its offers and page fields are
    // already stored.
    if (!table) return true;
    table->reloadData();
    const float content = table->getContentSize().height;
    // View height minus content height shows the head of the list, and adding addHight_ moves down
    // from there. In a view of 300, a first page of 840 gives 300 - 840 + 0 = -540, the head, and
    // stores 760. When the content has grown to 1680, the offset is 300 - 1680 + 760 = -620, which
    // shows from 760 below the head.
    table->setContentOffset(engine::Point(0, table->getViewSize().height - content + addHight_), false);
    // Updated after the offset is set, because the value describes the content that the next page
    // will be appended to.
    if (content > 0) addHight_ = static_cast<int>(content - kOverlap);
    return true;
}

// Changes the array only. The total count keeps its value and the table is not reloaded, so the
// caller has to reload it for the row to disappear.
bool TradeListController::removeOffer(int offerId) {
    if (!offers_) return false;
    for (unsigned i = 0; i < offers_->count(); ++i) {
        auto* offer = dynamic_cast<TradeItemVO*>(offers_->objectAtIndex(i));
        if (offer && offer->getId() == offerId) {
            offers_->removeObjectAtIndex(i);
            return true;
        }
    }
    return false;
}

void TradeListController::onListFault(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kFaultSeconds);
}
