/*
 * Wires a list view's tab bar and table to the controller and carries a list from request to
 * screen. listenForList registers the handlers, acceptedReply turns the raw reply into an envelope
 * or null, and showRows stores the rows that the table then counts through
 * numberOfCellsInTableView.
 */
#include "game/controller/ShopListController.h"

#include <string>

#include "Models/model/GameServiceVO.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ItemLabel.h"
#include "platform/GameLocalize.h"
#include "services/BaseService.h"
#include "services/GameService.h"
#include "session/ZQAI.h"

namespace {
constexpr float kFaultSeconds = 1.5f;
}  // namespace

// Undoes init: the tab bar and the table were given this object as delegate and data source, and
// would call a destroyed controller if they outlived it.
ShopListController::~ShopListController() {
    BaseService::removeListenerEverywhere(this);
    if (ShopListView* view = listView()) {
        if (view->getTabBar()) view->getTabBar()->setDelegate(nullptr);
        if (view->getTableView()) {
            view->getTableView()->setDataSource(nullptr);
            view->getTableView()->setDelegate(nullptr);
        }
    }
    engine::safeRelease(rows_);
}

bool ShopListController::init() {
    if (!DialogController::init()) return false;
    ShopListView* view = listView();
    if (!view) return true;
    if (view->getTabBar()) view->getTabBar()->setDelegate(this);
    if (ce::CETableView* table = view->getTableView()) {
        table->setDataSource(this);
        table->setDelegate(this);
    }
    return true;
}

unsigned ShopListController::numberOfCellsInTableView(engine::TableView*) { return rows_ ? rows_->count() : 0; }

void ShopListController::keepRows(engine::Array* rows) { engine::assignRetained(rows_, rows); }

void ShopListController::listenForList(ServiceFn result) {
    ce::showLoadingMsg("");
    GameService::getInstance()->addCurrentListener(this, result, SERVICE_FN(ShopListController::onListFault));
}

void ShopListController::showRows(engine::Array* rows) {
    keepRows(rows);
    ShopListView* view = listView();
    ce::CETableView* table = view ? view->getTableView() : nullptr;
    if (!table) return;
    // The order matters: the reload counts the rows just kept, the touch needs the reloaded table,
    // and the scroll comes last so that the list starts at the top whichever row was touched.
    table->reloadDataAndFix();
    table->setTouchedIdx(static_cast<unsigned>(getCurrentSelect()), true);
    table->scrollToTop(false);
}

GameServiceVO* ShopListController::acceptedReply(engine::Object* reply) {
    ce::removeMsg();
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    GameUtil* util = GameUtil::getInstance();
    if (util->checkStatus(envelope)) return envelope;
    // A reply that is not a GameServiceVO has no status to report, so -1 stands in for it.
    util->alertViewForOperateFail(envelope ? envelope->getStatus() : -1);
    ZQAI::getAI()->mask_HidenMask();
    return nullptr;
}

void ShopListController::showAmount(long long amount) {
    ShopListView* view = listView();
    if (view && view->getAmountIL()) view->getAmountIL()->setString(std::to_string(amount));
}

void ShopListController::onListFault(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kFaultSeconds);
}
