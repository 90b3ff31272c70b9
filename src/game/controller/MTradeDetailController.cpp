/*
 * Shows one market offer and buys it in three steps: local checks, a confirming alert, then the
 * request. The offer is handed from step to step, first in confirming_ and then with the request,
 * so a touch on another offer in between does not change what is bought. An accepted reply updates
 * the player's data, removes the row from the search list and clears the pane if it still shows
 * that offer. A refused reply or a fault leaves the offer in place.
 */
#include "game/controller/MTradeDetailController.h"

#include <string>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/TradeItemVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/controller/MTradeController.h"
#include "game/util/ArticleDetailNode.h"
#include "game/util/DetailUtil.h"
#include "game/util/GameData.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ItemLabel.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"
#include "utils/ZQUtils.h"

namespace {

constexpr float kMessageSeconds = 1.0f;
constexpr float kFaultSeconds = 1.5f;
constexpr float kDetailWidth = 165;
constexpr int kPackFull = 8016;
constexpr int kConfirm = 1;
constexpr const char* kTradeSound = "trade";

}  // namespace

bool MTradeDetailController::init() {
    if (!ScreenController::init()) return false;
    MTradeDetailView* view = getView();
    if (view && view->getPurchaseBtn()) {
        view->getPurchaseBtn()->setTarget(this, MENU_FN(MTradeDetailController::buyTradeItem));
    }
    return true;
}

void MTradeDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    clearLabels();
}

void MTradeDetailController::onViewExit(CEEvent* event) {
    // Drops the shown offer only. One waiting for its alert stays in confirming_, and one already
    // sent stays with its request.
    setTradeItemBuy(nullptr);
    ScreenController::onViewExit(event);
}

void MTradeDetailController::clearLabels() {
    MTradeDetailView* view = getView();
    if (!view) return;
    if (view->getSellerNameTL()) view->getSellerNameTL()->setString("");
    if (view->getPriceIL()) view->getPriceIL()->setString("");
}

void MTradeDetailController::onSetInfo(TradeItemVO* offer) {
    // Set before the rest because refreshView reads it back. With a null offer the method ends
    // after clearing the choice.
    setTradeItemBuy(offer);
    MTradeDetailView* view = getView();
    if (!view || !offer) return;
    if (view->getSellerNameTL()) view->getSellerNameTL()->setString(offer->getSellerName());
    if (view->getPriceIL()) view->getPriceIL()->setString(std::to_string(offer->getPrice()));
    view->setCurrency(offer->getCurrency());
    refreshView();
}

void MTradeDetailController::refreshView() {
    MTradeDetailView* view = getView();
    TradeItemVO* offer = getTradeItemBuy();
    // Without a parent no detail is built, so a call before the view is attached has to be
    // repeated.
    if (!view || !view->getParent() || !offer || !view->getNodeScrollView()) return;
    // An offer whose item the local database does not know has nothing to describe.
    ActorArticleVO* item = offer->getActorArticle();
    // A null node is still handed over, as skipping the call would leave the detail of the offer
    // shown before.
    view->getNodeScrollView()->setNode(item ? DetailUtil::createArticleDetailNodeWithData(item, kDetailWidth) : nullptr,
                                       false);
}

void MTradeDetailController::buyTradeItem(engine::Object*) {
    TradeItemVO* offer = getTradeItemBuy();
    if (!offer) {
        ce::showInfoMsg(LOC_TEXT("VC_MTRADEDETAIL_003"), kMessageSeconds);
        return;
    }
    const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    // The player's own offers are refused here, before any balance is looked at. Without a loaded
    // actor there is no id to compare, and the check is passed over.
    if (actor && offer->getSellerId() == actor->getId()) {
        ce::showInfoMsg(LOC_TEXT("VC_MTRADEDETAIL_001"), kMessageSeconds);
        return;
    }
    const long long price = offer->getPrice();
    if (offer->getCurrency() == LeadingActorUtil::kCurrencyMoney) {
        // Only a smaller balance is refused: with 500 money an offer at 500 goes on and one at 501
        // stops.
        if (LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyMoney) < price) {
            ce::showInfoMsg(LOC_TEXT("S_NOTENOUGH_MONEY"), kMessageSeconds);
            return;
        }
    } else if (offer->getCurrency() == LeadingActorUtil::kCurrencyGold) {
        if (LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyGold) < price) {
            // Too little gold opens an alert of its own instead of the short message used for
            // money.
            GameUtil::getInstance()->alertViewForGoldNotEnough();
            return;
        }
    }
    ActorArticleVO* item = offer->getActorArticle();
    // The free space is looked up by the item's article, because that decides which pack would
    // receive it.
    if (LeadingActorUtil::getActorPackEmptyNumByArticle(item ? item->getArticle() : nullptr) == 0) {
        ce::showInfoMsg(LOC_TEXT("S_NOSPACE_PACK"), kMessageSeconds);
        return;
    }
    // The alert is answered later, when the pane may show another offer or none. Keeping the offer
    // here makes sure that the one named in the alert is the one bought.
    confirming_.set(offer);
    ce::showAlert(LOC_FORMAT("VC_MTRADEDETAIL_002", offer->getName()), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                  ALERT_FN(MTradeDetailController::buy));
}

void MTradeDetailController::buy(ce::CEAlertPrompt*, int index) {
    TradeItemVO* offer = confirming_.get();
    // Any answer other than the confirming button drops the kept offer and sends nothing.
    if (index != kConfirm || !offer) {
        confirming_.set(nullptr);
        return;
    }
    // Clearing confirming_ gives up its reference, which may be the last one, while the offer is
    // still needed for listen and for its id. The release at the end balances this.
    offer->retain();
    confirming_.set(nullptr);
    ce::showLoadingMsg("");
    // Registered before the request is sent; the offer comes back as "sent", so the cast to
    // TradeItemVO holds.
    requests_.listen(
        offer,
        [this](engine::Object* sent, engine::Object* reply) {
            buyTradeItemResult(static_cast<TradeItemVO*>(sent), reply);
        },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->buyTradeItemById(offer->getId());
    offer->release();
}

void MTradeDetailController::buyTradeItemResult(TradeItemVO* offer, engine::Object* reply) {
    // The server may find the pack full although the local check passed, and this status then gets
    // the same message. For a reply that is not accepted the result is null and nothing below
    // runs.
    GameServiceVO* envelope = ScreenCommand::acceptedReply(
        reply, kPackFull, [] { ce::showInfoMsg(LOC_TEXT("S_NOSPACE_PACK"), kMessageSeconds); });
    if (!envelope) return;
    // A reply without an actor still counts as a purchase: the player's data stays as it is, but
    // the row goes and the sound plays.
    if (auto* actor = dynamic_cast<LeadingActorVO*>(envelope->getResultData())) {
        GameData::getInstance()->updateLeadingActor(actor);
    }
    if (MTradeController* list = ViewManager::getInstance()->getMTradeController()) list->doReLoadData(offer->getId());
    // The pane lets go of the bought offer only; another one touched meanwhile stays.
    if (getTradeItemBuy() == offer) {
        clearLabels();
        // With the choice cleared, the next press asks for an offer instead of trying to buy this
        // one again.
        setTradeItemBuy(nullptr);
    }
    ZQUtils::doPlayEffectMusic(kTradeSound);
}

void MTradeDetailController::invokeServerFalut(engine::Object*) {
    ce::removeMsg();
    // The shown offer is kept, so the purchase can be started again with all its checks.
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kFaultSeconds);
}
