#include "game/controller/NpcShopController.h"

#include <string>

#include "Models/model/PaginationSupport.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/ShopItemVO.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/controller/ShopGoods.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/view/control/ArticleInfoCell.h"
#include "game/view/control/ItemLabel.h"
#include "platform/GameLocalize.h"
#include "services/BaseService.h"
#include "services/GameService.h"
#include "session/ZQAI.h"

namespace {

constexpr float kFaultSeconds = 1.5f;

ShopItemVO* entryAt(engine::Array* items, unsigned idx) {
    return items && idx < items->count() ? dynamic_cast<ShopItemVO*>(items->objectAtIndex(idx)) : nullptr;
}

}  // namespace

NpcShopController::~NpcShopController() {
    BaseService::removeListenerEverywhere(this);
    if (ShopListView* view = listView()) {
        if (view->getTabBar()) view->getTabBar()->setDelegate(nullptr);
        if (view->getTableView()) {
            view->getTableView()->setDataSource(nullptr);
            view->getTableView()->setDelegate(nullptr);
        }
    }
    engine::safeRelease(items_);
}

bool NpcShopController::init() {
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

void NpcShopController::setItems(engine::Array* items) { engine::assignRetained(items_, items); }

void NpcShopController::onViewEnter(CEEvent* event) {
    DialogController::onViewEnter(event);
    ShopListView* view = listView();
    if (view && view->getAmountIL()) {
        view->getAmountIL()->setString(
            std::to_string(LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyMoney)));
    }
    if (view && view->getTabBar()) view->getTabBar()->setBtnTag(0, false);
    selectFirstType();
    setCurrentSelect(0);
    requestList();
}

void NpcShopController::didClickButton(int tag, ce::CETabBar*) {
    selectTypeOfTag(tag);
    if (items_ && items_->count() > 0) {
        items_->removeAllObjects();
        if (ShopListView* view = listView()) view->getTableView()->reloadData();
    }
    setCurrentSelect(0);
    requestList();
}

void NpcShopController::listenForList() {
    ce::showLoadingMsg("");
    GameService::getInstance()->addCurrentListener(this, SERVICE_FN(NpcShopController::getShopListResult),
                                                   SERVICE_FN(NpcShopController::getShopListFault));
}

void NpcShopController::getShopListResult(engine::Object* reply) {
    ce::removeMsg();
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    GameUtil* util = GameUtil::getInstance();
    if (!util->checkStatus(envelope)) {
        util->alertViewForOperateFail(envelope ? envelope->getStatus() : -1);
        ZQAI::getAI()->mask_HidenMask();
        return;
    }
    PaginationSupport* page = dynamic_cast<PaginationSupport*>(envelope->getResultData());
    if (!page) {
        ZQAI::getAI()->mask_HidenMask();
        return;
    }
    engine::Array* items = page->getItems();
    // The article the novice guide wants bought goes to the first row.
    const int wanted = ZQAI::getAI()->getArticleId();
    shop_goods::moveToFront<ShopItemVO>(items, [wanted](ShopItemVO* entry) {
        return entry->getArticle() && entry->getArticle()->getId() == wanted;
    });
    setItems(items);
    if (ShopListView* view = listView()) {
        ce::CETableView* table = view->getTableView();
        table->reloadDataAndFix();
        table->setTouchedIdx(static_cast<unsigned>(getCurrentSelect()), true);
        table->scrollToTop(false);
    }
    ZQAI::getAI()->maskCall_ShopArticle(0, -1);
}

void NpcShopController::getShopListFault(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kFaultSeconds);
}

unsigned NpcShopController::numberOfCellsInTableView(engine::TableView*) { return items_ ? items_->count() : 0; }

engine::Size NpcShopController::cellSizeForTable(engine::TableView* table) {
    return engine::Size(table->getViewSize().width, kRowHeight);
}

engine::TableViewCell* NpcShopController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* cell = dynamic_cast<ShortArticleInfoCell*>(table->dequeueCell());
    if (!cell) cell = ShortArticleInfoCell::create();
    if (ShopItemVO* entry = entryAt(items_, idx)) {
        cell->showGoods(entry->getArticle(), LeadingActorUtil::kCurrencyMoney, entry->getListPrice());
    }
    return cell;
}

void NpcShopController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    const int row = static_cast<int>(cell->getIdx());
    setCurrentSelect(row);
    if (ShopItemVO* entry = entryAt(items_, static_cast<unsigned>(row))) {
        ArticleVO* article = entry->getArticle();
        ShopDetailController::Offer offer;
        offer.isStock = false;
        offer.shopType = ShopDetailController::kNpcShop;
        offer.articleID = entry->getId();
        offer.articleType = article ? article->getArticleType() : 0;
        offer.currency = LeadingActorUtil::kCurrencyMoney;
        offer.price = entry->getListPrice();
        offer.packType = article ? article->getPackType() : 0;
        shop_goods::showInBuyDialog(article, offer);
    }
    ZQAI::getAI()->maskCall_ShopArticle(3, -1);
}
