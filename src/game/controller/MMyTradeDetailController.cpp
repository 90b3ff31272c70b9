/*
 * Shows one of the player's offers and withdraws it on request. The button handler registers the
 * offer with its reply handlers and sends the offer's id. Once the reply is accepted, the item is
 * unfrozen and put back among the player's articles, the own-offers list drops the row, and the
 * pane is cleared if it still shows that offer. A refusal or a fault changes none of this.
 */
#include "game/controller/MMyTradeDetailController.h"

#include <json/value.h>

#include "Models/JsonAdapter.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/GameServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Values.h"
#include "game/controller/MMyTradeController.h"
#include "game/util/ArticleDetailNode.h"
#include "game/util/DetailUtil.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ItemLabel.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr float kMessageSeconds = 1.0f;
constexpr float kFaultSeconds = 1.5f;
constexpr float kDetailWidth = 165;

// Whether a basic result holds the JSON value true.
bool readsTrue(const GameServiceVO* reply) {
    // The cast of a null pointer gives null, so a missing reply, or one whose result is not a
    // string, reads as false.
    const auto* text = dynamic_cast<const engine::String*>(reply ? reply->getResultData() : nullptr);
    Json::Value value;
    // isBool has to stand before asBool, because asBool also converts numbers. The text true
    // passes, while 1 and a quoted "true" do not.
    return text && json::parse(text->str(), value) && value.isBool() && value.asBool();
}

}  // namespace

bool MMyTradeDetailController::init() {
    if (!ScreenController::init()) return false;
    MMyTradeDetailView* view = getView();
    if (view && view->getEndSaleBtn()) {
        view->getEndSaleBtn()->setTarget(this, MENU_FN(MMyTradeDetailController::getWithdrawMyItem));
    }
    return true;
}

void MMyTradeDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    MMyTradeDetailView* view = getView();
    // Leaving drops the offer but not its price text, so the old price would show again until
    // another offer is touched.
    if (view && view->getPriceIL()) view->getPriceIL()->setString("");
}

void MMyTradeDetailController::onViewExit(CEEvent* event) {
    setTradeItem(nullptr);
    ScreenController::onViewExit(event);
}

void MMyTradeDetailController::onSetInfo(TradeItemVO* offer) {
    // Set first, because refreshView reads the offer through getTradeItem. A null offer clears the
    // choice and goes no further.
    setTradeItem(offer);
    MMyTradeDetailView* view = getView();
    if (!view || !offer) return;
    if (view->getPriceIL()) view->getPriceIL()->setString(std::to_string(offer->getPrice()));
    view->setCurrency(offer->getCurrency());
    refreshView();
}

void MMyTradeDetailController::refreshView() {
    MMyTradeDetailView* view = getView();
    TradeItemVO* offer = getTradeItem();
    // The detail is built only while the view has a parent, so an earlier call must be repeated
    // once the view is attached.
    if (!view || !view->getParent() || !offer || !view->getNodeScrollView()) return;
    ActorArticleVO* item = offer->getActorArticle();
    // For an offer without an item a null node is handed over; skipping the call would leave the
    // detail of the offer shown before.
    view->getNodeScrollView()->setNode(item ? DetailUtil::createArticleDetailNodeWithData(item, kDetailWidth) : nullptr,
                                       false);
}

void MMyTradeDetailController::getWithdrawMyItem(engine::Object*) {
    TradeItemVO* offer = getTradeItem();
    if (!offer) {
        ce::showInfoMsg(LOC_TEXT("VC_MMYTRADEDETAIL_001"), kMessageSeconds);
        return;
    }
    ce::showLoadingMsg("");
    // The offer travels with the request and returns as "sent", so the result handler does not
    // depend on what the pane shows by then. The handlers are registered before the call that they
    // answer.
    requests_.listen(
        offer,
        [this](engine::Object* sent, engine::Object* reply) {
            getWithdrawMyItemResult(static_cast<TradeItemVO*>(sent), reply);
        },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->withdrawTradeItemById(offer->getId());
}

void MMyTradeDetailController::getWithdrawMyItemResult(TradeItemVO* offer, engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    GameUtil* util = GameUtil::getInstance();
    // An accepted status alone is not enough, as the result must also read as true. A reply of
    // another type is a null envelope and is reported as -1.
    if (!util->checkStatus(envelope) || !readsTrue(envelope)) {
        util->alertViewForOperateFail(envelope ? envelope->getStatus() : -1);
        return;
    }
    if (ActorArticleVO* item = offer->getActorArticle()) {
        // Unfrozen before it is put back, so the article that replaces the old one is already
        // free.
        item->setFrozen(false);
        LeadingActorUtil::replaceActorArticle(item, item->getId());
    }
    // Runs for an offer without an item too, so its row still goes.
    if (MMyTradeController* list = ViewManager::getInstance()->getMMyTradeController()) list->doReLoadData(offer->getId());
    // The pane lets go of the withdrawn offer only; another one touched meanwhile stays.
    if (getTradeItem() == offer) {
        MMyTradeDetailView* view = getView();
        if (view && view->getPriceIL()) view->getPriceIL()->setString("");
        // With no offer left in the pane, another press stops at the null check instead of
        // withdrawing the same offer twice.
        setTradeItem(nullptr);
    }
}

void MMyTradeDetailController::invokeServerFalut(engine::Object*) {
    ce::removeMsg();
    // The offer stays chosen, so the withdrawal can be tried again.
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kFaultSeconds);
}
