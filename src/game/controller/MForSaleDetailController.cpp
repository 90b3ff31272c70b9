/*
 * Turns the chosen item and the typed price into a market offer. The sale handler checks the item,
 * the price and the article type in that order, then registers the reply handlers together with
 * the item before it sends the request. A refused reply leaves the item and the price in the pane.
 * An accepted one empties the pane, freezes the item and then has the for-sale list built again.
 * The reply and the fault both take down the loading message put up before the request.
 */
#include "game/controller/MForSaleDetailController.h"

#include <cerrno>
#include <cstdlib>

#include "Models/model/ArticleVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/TradeItemVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CECheckBox.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "game/controller/MForSaleController.h"
#include "game/util/ArticleDetailNode.h"
#include "game/util/DetailUtil.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr float kMessageSeconds = 1.0f;
constexpr float kLongMessageSeconds = 1.5f;
constexpr float kDetailWidth = 165;
constexpr int kEquipment = 1;
constexpr int kProperty = 2;
constexpr int kStatusOfferLimit = 9002;
constexpr int kStatusNotTradeable = 8022;

}  // namespace

bool MForSaleDetailController::init() {
    if (!ScreenController::init()) return false;
    MForSaleDetailView* view = getView();
    // A missing view does not fail init; the controller then simply has no buttons wired.
    if (!view) return true;
    if (view->getGoldCheckBox()) {
        view->getGoldCheckBox()->setTarget(this, MENU_FN(MForSaleDetailController::onGoldCheckBoxTouched));
    }
    if (view->getMoneyCheckBox()) {
        view->getMoneyCheckBox()->setTarget(this, MENU_FN(MForSaleDetailController::onMoneyCheckBoxTouched));
    }
    if (view->getSaleBtn()) view->getSaleBtn()->setTarget(this, MENU_FN(MForSaleDetailController::onSaleButtonTouched));
    return true;
}

void MForSaleDetailController::onViewExit(CEEvent* event) {
    // With the item dropped, a later press on the sale button stops at its null check. A sale
    // already sent is not affected, as its request holds its own item.
    setSaleActorArticle(nullptr);
    ScreenController::onViewExit(event);
}

// Both check boxes end here, so a touch on the money box puts the mark back on gold. This keeps
// the display in step with kSaleCurrency, which both sale requests send.
void MForSaleDetailController::showGold() {
    MForSaleDetailView* view = getView();
    if (!view) return;
    if (view->getMoneyCheckBox()) view->getMoneyCheckBox()->setSelected(false);
    if (view->getGoldCheckBox()) view->getGoldCheckBox()->setSelected(true);
}

void MForSaleDetailController::onGoldCheckBoxTouched(engine::Object*) { showGold(); }

void MForSaleDetailController::onMoneyCheckBoxTouched(engine::Object*) { showGold(); }

void MForSaleDetailController::refreshView() {
    MForSaleDetailView* view = getView();
    ActorArticleVO* item = getSaleActorArticle();
    // Without a parent the view gets no detail node, so a call made before the view is attached
    // has no effect and must be repeated afterwards.
    if (!view || !view->getParent() || !item || !view->getNodeScrollView()) return;
    view->getNodeScrollView()->setNode(DetailUtil::createArticleDetailNodeWithData(item, kDetailWidth), false);
}

long long MForSaleDetailController::readPrice(const std::string& text) {
    // strtoll reports a number out of range through errno and does not reset it on success, so an
    // older ERANGE would spoil a good price. "12a" gives 12, "abc" gives 0 and
    // "99999999999999999999" gives -1.
    errno = 0;
    const long long price = std::strtoll(text.c_str(), nullptr, 10);
    return errno == ERANGE ? -1 : price;
}

void MForSaleDetailController::onSaleButtonTouched(engine::Object*) {
    ActorArticleVO* item = getSaleActorArticle();
    if (!item) {
        ce::showInfoMsg(LOC_TEXT("VC_MFORSALEDETAIL_001"), kMessageSeconds);
        return;
    }
    MForSaleDetailView* view = getView();
    // A missing view or edit box counts as empty text and ends in the same message.
    const std::string text = view && view->getEditBox() ? view->getEditBox()->getText() : std::string();
    if (text.empty()) {
        ce::showInfoMsg(LOC_TEXT("VC_MFORSALEDETAIL_002"), kMessageSeconds);
        return;
    }
    const long long price = readPrice(text);
    // One test covers zero, negative numbers, text without leading digits (0) and numbers out of
    // range (-1).
    if (price < 1) {
        engine::log("MForSaleDetailController: price \"%s\" refused", text.c_str());
        ce::showInfoMsg(LOC_TEXT("VC_MFORSALEDETAIL_003"), kMessageSeconds);
        return;
    }
    // An item without an article gets type 0 and is refused below. That check stands before
    // listen, so no handler is left waiting for a request that was not sent.
    const int type = item->getArticle() ? item->getArticle()->getArticleType() : 0;
    if (type != kEquipment && type != kProperty) {
        engine::warn("MForSaleDetailController: item %d of article type %d cannot be sold", item->getId(), type);
        return;
    }
    // Registered before the request goes out. The item given here comes back as "sent", which is
    // why the cast to ActorArticleVO holds.
    requests_.listen(
        item,
        [this](engine::Object* sent, engine::Object* reply) {
            sellArticleResult(static_cast<ActorArticleVO*>(sent), reply);
        },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    if (type == kEquipment) {
        service->sellEquipmentToMarket(item->getId(), kSaleCurrency, price);
    } else {
        // Only kProperty can reach this branch, since the check above let just the two types
        // through.
        service->sellPropertyToMarket(item->getId(), kSaleCurrency, price);
    }
}

void MForSaleDetailController::sellArticleResult(ActorArticleVO* item, engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    GameUtil* util = GameUtil::getInstance();
    if (!util->checkStatus(envelope)) {
        // A reply of another type has become a null envelope and is reported as status -1.
        const int status = envelope ? envelope->getStatus() : -1;
        if (status == kStatusOfferLimit) {
            ce::showInfoMsg(LOC_TEXT("VC_MFORSALEDETAIL_006"), kMessageSeconds);
        } else if (status == kStatusNotTradeable) {
            ce::showInfoMsg(LOC_TEXT("VC_MFORSALEDETAIL_007"), kMessageSeconds);
        } else {
            util->alertViewForOperateFail(status);
        }
        return;
    }
    // The pane lets go of the item sold only; another one touched meanwhile stays.
    if (getSaleActorArticle() == item) setSaleActorArticle(nullptr);
    showGold();
    MForSaleDetailView* view = getView();
    if (view && view->getEditBox()) view->getEditBox()->setText("");
    auto* offer = dynamic_cast<TradeItemVO*>(envelope->getResultData());
    // The item in the returned offer is preferred; if the reply holds no offer or no item, the
    // item sent is frozen instead.
    ActorArticleVO* sold = offer && offer->getActorArticle() ? offer->getActorArticle() : item;
    LeadingActorUtil::setArticleFrozen(sold, true);
    // The freeze has to come first, because the list is built again from the local packs and
    // leaves out frozen items.
    if (MForSaleController* list = ViewManager::getInstance()->getMForSaleController()) list->doUpdataSaleList();
    ce::showInfoMsg(LOC_TEXT("VC_MFORSALEDETAIL_005"), kLongMessageSeconds);
}

void MForSaleDetailController::invokeServerFalut(engine::Object*) {
    ce::removeMsg();
    // The item and the price stay in the pane, so the player can press the button again.
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kLongMessageSeconds);
}
