/*
 * Runs the mall screen: entering it shows the actor's gold and opens the first tab, and each tab
 * requests the items of one type. The reply's items become the rows, with the article wanted by
 * ZQAI moved to the front. The current mall type is shared state that decides row height, cell
 * class and whether the countdown runs, so it is set before a list is requested. Touching a row
 * hands its item to the buy dialog, while doUpdateTime lowers the remaining times of the special
 * offers one tick per call.
 */
#include "game/controller/MallController.h"

#include <string>

#include "Models/model/ArticleVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MallItemVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "game/controller/ShopDetailController.h"
#include "game/controller/ShopGoods.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/MallViewSpecialInfoCell.h"
#include "game/view/control/ArticleInfoCell.h"
#include "game/view/control/GridTileItem.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"
#include "session/ZQAI.h"

namespace {

// The detail's line of each stock type.
const char* const kStockLines[] = {"VC_MALL_003", "VC_MALL_004", "VC_MALL_005", "VC_MALL_006"};

// Null for a missing list, an index past the end or an element of another class, so callers need
// just one test.
MallItemVO* itemAt(engine::Array* items, unsigned idx) {
    return items && idx < items->count() ? dynamic_cast<MallItemVO*>(items->objectAtIndex(idx)) : nullptr;
}

int mallTypeOfTag(int tag) {
    switch (tag) {
    case 1: return MallController::kSecondType;
    case 2: return MallController::kThirdType;
    // Tag 0, the tab opened on entry, lands here together with any unknown tag.
    default: return MallController::kSpecialOffers;
    }
}

}  // namespace

void MallController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    showAmount(actor ? actor->getGold() : 0);
    setCurrentSelect(0);
    MallView* view = getView();
    if (view && view->getTabBar()) view->getTabBar()->setBtnTag(0, false);
    // Goes through the same path as a real click, so the first list is requested on every entry.
    didClickButton(0, nullptr);
}

void MallController::didClickButton(int tag, ce::CETabBar*) {
    // The buy dialog is reset before the type changes, so it does not carry over what was chosen
    // under the previous tab.
    if (ShopDetailController* dialog = ViewManager::getInstance()->getShopDetailController()) dialog->doReSet();
    didClickButtonCall(tag);
}

void MallController::didClickButtonCall(int tag) {
    setCurrentMallType(mallTypeOfTag(tag));
    doGetMallListByType(getCurrentMallType());
}

void MallController::doGetMallListByType(int type) {
    // The handler is registered before the request is sent, so that the reply finds it.
    listenForList(SERVICE_FN(MallController::getMallListResult));
    GameService::getInstance()->itemsInMallWithItemType(type);
}

void MallController::getMallListResult(engine::Object* reply) {
    // Through the common check, so that an ended session leads back to role
    // selection here as from every other screen.
    GameServiceVO* envelope = acceptedReply(reply);
    if (!envelope) return;
    engine::Array* items = dynamic_cast<engine::Array*>(envelope->getResultData());
    if (!items) return;
    // The match is on the mall item's id. The move has to come before showRows, which takes the
    // list in its final order.
    const int wanted = ZQAI::getAI()->getArticleId();
    shop_goods::moveToFront<MallItemVO>(items, [wanted](MallItemVO* item) { return item->getId() == wanted; });
    showRows(items);
    ZQAI::getAI()->maskCall_MallArticle(0);
}

engine::Size MallController::cellSizeForTable(engine::TableView* table) {
    return engine::Size(table->getViewSize().width,
                        getCurrentMallType() == kSpecialOffers ? kSpecialRowHeight : kRowHeight);
}

void MallController::showStockAndTime(MallViewSpecialInfoCell* cell, MallItemVO* item) {
    // An offer without time left shows no time, also once it ran out while shown.
    const long long remain = item->getRemainTime();
    cell->getTimeTL()->setString(remain > 0 ? MyUtilities::toTimeCNString(remain / kTickMillis) : std::string());
    // With 10 in stock and 7 sold the line is VC_MALL_001 with 3. With 10 or more sold it is
    // VC_MALL_002, so a negative rest is never shown.
    const int left = item->getStockAmount() - item->getSoldAmount();
    cell->getNumberTL()->setString(left >= 1 ? LOC_FORMAT("VC_MALL_001", left) : LOC_TEXT("VC_MALL_002"));
}

engine::TableViewCell* MallController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    MallItemVO* item = itemAt(getMallItems(), idx);
    if (getCurrentMallType() != kSpecialOffers) {
        // Both cell classes come from the same table, so a dequeued cell of the other type fails
        // the cast and is replaced by a new one.
        auto* cell = dynamic_cast<ShortArticleInfoCell*>(table->dequeueCell());
        if (!cell) cell = ShortArticleInfoCell::create();
        if (item) cell->showGoods(item->getArticle(), item->getCurrency(), item->getOnsalePrice());
        return cell;
    }
    auto* cell = dynamic_cast<MallViewSpecialInfoCell*>(table->dequeueCell());
    if (!cell) cell = MallViewSpecialInfoCell::create();
    if (!item) return cell;
    ArticleVO* article = item->getArticle();
    showStockAndTime(cell, item);
    cell->getNameTL()->setString(article ? article->getName() : std::string());
    // Without an article the name and both pictures are cleared, since a reused cell would
    // otherwise keep those of its former row.
    cell->getSpiritItem()->setContentImage(article ? addition::article::getContentSF(article) : nullptr);
    cell->getSpiritItem()->setBorderImage(article ? addition::article::getBorderSF(article) : nullptr);
    cell->setPrice(static_cast<unsigned>(item->getListPrice()), static_cast<unsigned>(item->getOnsalePrice()),
                   item->getCurrency());
    return cell;
}

void MallController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    const int row = static_cast<int>(cell->getIdx());
    setCurrentSelect(row);
    if (MallItemVO* item = itemAt(getMallItems(), static_cast<unsigned>(row))) {
        ArticleVO* article = item->getArticle();
        const int stockType = item->getStockType();
        // Stock types 1 to 4 map to entries 0 to 3, so type 1 gives VC_MALL_003. Any other type
        // gives an empty line instead of reading outside the table.
        const std::string stockLine = stockType >= 1 && stockType <= 4 ? kStockLines[stockType - 1] : "";
        ShopDetailController::Offer offer;
        // True once the sold amount reaches the stock: 10 of 10 sold gives true, 9 of 10 gives
        // false.
        offer.isStock = item->getSoldAmount() >= item->getStockAmount();
        offer.shopType = ShopDetailController::kMallShop;
        // This is the id of the mall item, not of the article inside it.
        offer.articleID = item->getId();
        offer.articleType = article ? article->getArticleType() : 0;
        offer.currency = item->getCurrency();
        offer.price = item->getOnsalePrice();
        offer.packType = article ? article->getPackType() : 0;
        shop_goods::showInBuyDialog(article, offer, stockLine);
    }
    ZQAI::getAI()->maskCall_MallArticle(1);
}

void MallController::doUpdateTime() {
    MallView* view = getView();
    engine::Array* items = getMallItems();
    // Times only run down while the view has a parent and the special offers are the current type.
    if (!view || !view->getParent() || getCurrentMallType() != kSpecialOffers || !items) return;
    for (unsigned i = 0; i < items->count(); ++i) {
        MallItemVO* item = itemAt(items, i);
        if (!item) continue;
        const long long left = item->getRemainTime() - kTickMillis;
        // An offer with two ticks left goes to one tick, then to -1, and stays at -1 on later
        // calls, which the time label shows as empty.
        item->setRemainTime(left <= 0 ? -1 : left);
        // The time is lowered for every item, but only rows that have a cell are redrawn. The
        // others get the current time when tableCellAtIndex fills them.
        if (auto* cell = dynamic_cast<MallViewSpecialInfoCell*>(view->getTableView()->cellAtIndex(i))) {
            showStockAndTime(cell, item);
        }
    }
}
