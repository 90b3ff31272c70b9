/*
 * Lists market offers through the paging base, narrowed by a name held in one search condition.
 * Each request sends that condition with the page and the total count, so a change of name must be
 * followed by restart before the next request. Accepted replies go to the base first, and then the
 * header is switched to match the name in the condition. Leaving clears the name, the box and the
 * page, which the next entry relies on.
 */
#include "game/controller/MTradeController.h"

#include <string>

#include "Models/model/LeadingActorVO.h"
#include "Models/model/SearchTradeCondVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/StringFormat.h"
#include "game/controller/MTradeDetailController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/RTLabel.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr int kNameColour = 0xff6666;
constexpr int kSearchFontSize = 10;

std::string fontElement(const std::string& colour, const std::string& text) {
    // An empty colour leaves the attribute out. The text is escaped so that characters typed by
    // the player are not read as markup by the label.
    std::string open = engine::formatString("<font size='%d'", kSearchFontSize);
    if (!colour.empty()) open += " color='" + colour + "'";
    return open + ">" + RTLabel::escape(text) + "</font>";
}

}  // namespace

MTradeController::~MTradeController() { engine::safeRelease(condition_); }

bool MTradeController::init() {
    if (!TradeListController::init()) return false;
    // Made before any request can be sent; the empty name stands for all offers.
    setSearchCondition(SearchTradeCondVO::createWithName(""));
    if (MTradeView* view = getView()) {
        // The search and return buttons share one handler, and what sets them apart is the text in
        // the box when they are pressed.
        for (ce::CEButton* button : {view->getSearchBtn(), view->getReturnBtn()}) {
            if (button) button->setTarget(this, MENU_FN(MTradeController::doSearchTradeItem));
        }
        if (view->getEditBox()) view->getEditBox()->setReturnType(engine::EditBox::kReturnTypeDone);
    }
    return true;
}

ce::CETableView* MTradeController::tableView() const {
    MTradeView* view = getView();
    return view ? view->getTableView() : nullptr;
}

void MTradeController::onViewEnter(CEEvent* event) {
    TradeListController::onViewEnter(event);
    if (MTradeView* view = getView()) {
        if (const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) {
            if (view->getMoneyIL()) view->getMoneyIL()->setString(std::to_string(actor->getMoney()));
            if (view->getGoldIL()) view->getGoldIL()->setString(std::to_string(actor->getGold()));
        }
    }
    // Otherwise the offers of the last visit would still be there when the first page arrives.
    if (getTradeItemArray()) getTradeItemArray()->removeAllObjects();
    getTradeItems();
}

void MTradeController::onViewExit(CEEvent* event) {
    // The condition outlives the visit, so a name left in it would narrow the list on the next
    // entry.
    if (condition_) condition_->setName("");
    MTradeView* view = getView();
    if (view && view->getEditBox()) view->getEditBox()->setText("");
    setCurrentPage(1);
    setAddHight(0);
    TradeListController::onViewExit(event);
}

void MTradeController::doSearchTradeItem(engine::Object*) {
    MTradeView* view = getView();
    if (condition_) condition_->setName(view && view->getEditBox() ? view->getEditBox()->getText() : "");
    // Has to run before getTradeItems, which reads the current page and the total count that
    // belong to the old search.
    restart();
    getTradeItems();
}

void MTradeController::getTradeItems(int page) {
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(MTradeController::getTradeItemsResult),
                                SERVICE_FN(TradeListController::onListFault));
    service->tradeItemsBySearchCondition(condition_, page, getTotalCount());
}

void MTradeController::getTradeItemsResult(engine::Object* reply) {
    // A reply that is not accepted leaves the header as it was.
    if (!acceptPage(reply)) return;
    showSearchState();
}

void MTradeController::showSearchState() {
    MTradeView* view = getView();
    // The header is switched as a whole or not at all, so a missing control cannot leave it half
    // changed.
    if (!view || !view->getSearchRTL() || !view->getEditBox() || !view->getSearchBtn() || !view->getReturnBtn()) return;
    // Taken from the condition and not from the box, which is emptied once a search has been
    // answered.
    const std::string name = condition_ ? condition_->getName() : std::string();
    const bool searched = !name.empty();
    view->getReturnBtn()->setVisible(searched);
    view->getSearchRTL()->setVisible(searched);
    view->getEditBox()->setVisible(!searched);
    view->getSearchBtn()->setVisible(!searched);
    if (!searched) {
        view->getSearchRTL()->setString("");
        return;
    }
    // The return button depends on this: it runs the same search, and text left in the hidden box
    // would look for the name again instead of listing all offers.
    view->getEditBox()->setText("");
    // Gives "0xff6666"; %06x keeps leading zeros, so a colour always has six digits.
    const std::string colour = engine::formatString("%s%06x", "0x", kNameColour);
    // The quotation marks sit in elements of their own, so that only the name is coloured.
    view->getSearchRTL()->setString(fontElement("", LOC_TEXT("VC_MTRADE_001") + "\"") + "  " +
                                    fontElement(colour, name) + "  " + fontElement("", "\""));
}

void MTradeController::offerTouched(TradeItemVO* offer) {
    if (MTradeDetailController* detail = ViewManager::getInstance()->getMTradeDetailController()) {
        detail->onSetInfo(offer);
    }
}

void MTradeController::doReLoadData(int offerId) {
    // Nothing is reloaded when no offer in the list has this id.
    if (!removeOffer(offerId)) return;
    if (ce::CETableView* table = tableView()) table->reloadDataAndFix();
}
