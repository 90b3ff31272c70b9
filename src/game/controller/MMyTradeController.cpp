/*
 * Fills the paging base with the player's own offers by supplying the table, the page request and
 * the touch handler. Entering empties the array and asks for the current page, which leaving has
 * set back to 1. The count is renewed after each accepted page and each removed row.
 */
#include "game/controller/MMyTradeController.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/controller/MMyTradeDetailController.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

// What a removed row gives back to a table scrolled down.
constexpr float kRemovedRowRaise = 40;
const engine::Point kNoOffset(-1, -1);

}  // namespace

bool MMyTradeController::init() {
    if (!TradeListController::init()) return false;
    savedOffset_ = kNoOffset;
    return true;
}

ce::CETableView* MMyTradeController::tableView() const {
    MMyTradeView* view = getView();
    return view ? view->getTableView() : nullptr;
}

void MMyTradeController::onViewEnter(CEEvent* event) {
    TradeListController::onViewEnter(event);
    // Without this the offers of the last visit would still be in the array when the new page
    // arrives.
    if (getTradeItemArray()) getTradeItemArray()->removeAllObjects();
    getMyTradeItems();
}

void MMyTradeController::onViewExit(CEEvent* event) {
    setAddHight(0);
    // onViewEnter asks for the current page, so the next visit depends on this reset to begin at
    // page 1.
    setCurrentPage(1);
    savedOffset_ = kNoOffset;
    MMyTradeView* view = getView();
    if (view && view->getTotalTL()) view->getTotalTL()->setString("");
    TradeListController::onViewExit(event);
}

void MMyTradeController::getMyTradeItems(int page) {
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(MMyTradeController::getMyTradeItemsResult),
                                SERVICE_FN(TradeListController::onListFault));
    service->myTradeItems(page, getTotalCount());
}

void MMyTradeController::getMyTradeItemsResult(engine::Object* reply) {
    if (acceptPage(reply)) showCount();
}

void MMyTradeController::showCount() {
    MMyTradeView* view = getView();
    if (view && view->getTotalTL()) {
        view->getTotalTL()->setString(LOC_FORMAT("VC_MMYTRADE_001", static_cast<int>(offerCount())));
    }
}

void MMyTradeController::offerTouched(TradeItemVO* offer) {
    if (MMyTradeDetailController* detail = ViewManager::getInstance()->getMMyTradeDetailController()) {
        detail->onSetInfo(offer);
    }
}

void MMyTradeController::doReLoadData(int offerId) {
    ce::CETableView* table = tableView();
    // Read before reloadData, which may move the table.
    if (table) savedOffset_ = table->getContentOffset();
    // If no offer has this id, the table and the count stay as they are.
    if (!removeOffer(offerId)) return;
    // An offset of -120 becomes -80, while 0 or more is put back unchanged.
    if (savedOffset_.y < 0) savedOffset_.y += kRemovedRowRaise;
    showCount();
    if (!table) return;
    table->reloadData();
    table->setContentOffset(savedOffset_, false);
}
