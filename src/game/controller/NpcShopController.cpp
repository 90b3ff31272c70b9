/*
 * Drives a shop page for which each concrete shop supplies the item type and the request. Entering
 * the page and touching a tab take the same path: choose a type, put the selection back to row 0,
 * call requestList. The reply lands in getShopListResult, which reorders the goods and hands them
 * to showRows; the table callbacks then read them through getItems. The novice guide is called
 * once the rows are shown and again after a row touch.
 */
#include "game/controller/NpcShopController.h"

#include <string>

#include "Models/model/PaginationSupport.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/ShopItemVO.h"
#include "ces/CEScrollView/CETableView.h"
#include "game/controller/ShopGoods.h"
#include "game/util/LeadingActorUtil.h"
#include "game/view/control/ArticleInfoCell.h"
#include "session/ZQAI.h"

namespace {

// Gives null for a missing list, an index past the end or a record of another type, so callers
// need a single test. With 3 items, idx 2 is the last that can yield an entry.
ShopItemVO* entryAt(engine::Array* items, unsigned idx) {
    return items && idx < items->count() ? dynamic_cast<ShopItemVO*>(items->objectAtIndex(idx)) : nullptr;
}

}  // namespace

void NpcShopController::onViewEnter(CEEvent* event) {
    ShopListController::onViewEnter(event);
    showAmount(LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyMoney));
    ShopListView* view = listView();
    if (view && view->getTabBar()) view->getTabBar()->setBtnTag(0, false);
    // The type must be chosen before requestList, which asks for whatever type is selected by
    // then.
    selectFirstType();
    setCurrentSelect(0);
    requestList();
}

void NpcShopController::didClickButton(int tag, ce::CETabBar*) {
    selectTypeOfTag(tag);
    engine::Array* items = getItems();
    if (items && items->count() > 0) {
        // The list is emptied in place, so the table has to reload at once: its rows would
        // otherwise stand for records that are gone while the request is under way.
        items->removeAllObjects();
        if (ShopListView* view = listView()) view->getTableView()->reloadData();
    }
    setCurrentSelect(0);
    requestList();
}

void NpcShopController::getShopListResult(engine::Object* reply) {
    GameServiceVO* envelope = acceptedReply(reply);
    if (!envelope) return;
    PaginationSupport* page = dynamic_cast<PaginationSupport*>(envelope->getResultData());
    if (!page) {
        ZQAI::getAI()->mask_HidenMask();
        return;
    }
    engine::Array* items = page->getItems();
    // The article the novice guide wants bought goes to the first row.
    const int wanted = ZQAI::getAI()->getArticleId();
    // Reordering comes before showRows, so that row 0 is already the guide's article when the rows
    // are shown.
    shop_goods::moveToFront<ShopItemVO>(items, [wanted](ShopItemVO* entry) {
        return entry->getArticle() && entry->getArticle()->getId() == wanted;
    });
    showRows(items);
    ZQAI::getAI()->maskCall_ShopArticle(0, -1);
}

engine::Size NpcShopController::cellSizeForTable(engine::TableView* table) {
    return engine::Size(table->getViewSize().width, kRowHeight);
}

engine::TableViewCell* NpcShopController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* cell = dynamic_cast<ShortArticleInfoCell*>(table->dequeueCell());
    if (!cell) cell = ShortArticleInfoCell::create();
    if (ShopItemVO* entry = entryAt(getItems(), idx)) {
        cell->showGoods(entry->getArticle(), LeadingActorUtil::kCurrencyMoney, entry->getListPrice());
    }
    return cell;
}

void NpcShopController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    const int row = static_cast<int>(cell->getIdx());
    setCurrentSelect(row);
    if (ShopItemVO* entry = entryAt(getItems(), static_cast<unsigned>(row))) {
        ArticleVO* article = entry->getArticle();
        ShopDetailController::Offer offer;
        offer.isStock = false;
        offer.shopType = ShopDetailController::kNpcShop;
        offer.articleID = entry->getId();
        // An entry without an article still makes an offer, with article type and pack type 0.
        offer.articleType = article ? article->getArticleType() : 0;
        offer.currency = LeadingActorUtil::kCurrencyMoney;
        offer.price = entry->getListPrice();
        offer.packType = article ? article->getPackType() : 0;
        shop_goods::showInBuyDialog(article, offer);
    }
    ZQAI::getAI()->maskCall_ShopArticle(3, -1);
}
