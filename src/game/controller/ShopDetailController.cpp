#include "game/controller/ShopDetailController.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Models/model/ActorPackVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CENumSpinner/CENumSpinner.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "game/controller/EquipmentShopController.h"
#include "game/controller/MallController.h"
#include "game/controller/PropertyShopController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ItemLabel.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "utils/ZQUtils.h"

namespace {

constexpr int kMinQuantity = 1;
constexpr int kMaxQuantity = 99;
constexpr float kMessageSeconds = 1.5f;
constexpr float kBoughtSeconds = 1.0f;
constexpr const char* kTradeSound = "trade";
// The special offers, which the mall lists again after a purchase.
constexpr int kSpecialOffers = 1;

enum : int {
    kPackFull = 8016,
    kSoldOut = 8020,
    kGoldShort = 8043,
    kGoldShortToo = 8060,
};


}  // namespace

// ---- one purchase's context, the listener of its reply

class ShopDetailController::PurchaseRequest : public engine::Object {
public:
    PurchaseRequest(ShopDetailController* owner, const Purchase& purchase) : owner_(owner), purchase_(purchase) {}
    ~PurchaseRequest() override { BaseService::removeListenerEverywhere(this); }

    // The owner lets the request go only after the handler ran.
    void onResult(engine::Object* reply) {
        owner_->onBuyArticleResult(purchase_, dynamic_cast<GameServiceVO*>(reply));
        owner_->finished(this);
    }
    void onFault(engine::Object* error) {
        owner_->onBuyArticleFault(error);
        owner_->finished(this);
    }

private:
    ShopDetailController* owner_;  // releases its requests before it goes
    Purchase purchase_;
};

ShopDetailController::~ShopDetailController() {
    for (PurchaseRequest* request : pending_) request->release();
}

void ShopDetailController::finished(PurchaseRequest* request) {
    auto found = std::find(pending_.begin(), pending_.end(), request);
    if (found == pending_.end()) return;
    pending_.erase(found);
    request->release();
}

bool ShopDetailController::init() {
    if (!ScreenController::init()) return false;
    ShopDetailView* view = getView();
    if (view && view->getPurchaseBtn()) {
        view->getPurchaseBtn()->setTarget(this, MENU_FN(ShopDetailController::onPurchaseButtonTouched));
    }
    return true;
}

void ShopDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    doReSet();
}

void ShopDetailController::doReSet() {
    quantity_ = 0;
    offer_ = Offer();
    ShopDetailView* view = getView();
    if (!view) return;
    if (ce::CENodeScrollView* detail = view->getNodeScrollView()) detail->setNode(nullptr, false);
    if (ce::CENumSpinner* spinner = view->getNumSpinner()) spinner->setSpinnerWithValue(kMinQuantity, kMaxQuantity, 1);
    if (ItemLabel* total = view->getTotlePriceIL()) total->setString("0");
}

void ShopDetailController::fill(engine::Node* detail, const Offer& offer) {
    if (ShopDetailView* view = getView()) {
        if (ce::CENodeScrollView* scroll = view->getNodeScrollView()) scroll->setNode(detail, false);
        if (ce::CENumSpinner* spinner = view->getNumSpinner()) {
            spinner->setSpinnerWithValue(kMinQuantity, kMaxQuantity, 1);
        }
        // A negative price is no unit price: the total then stays as shown.
        view->setArticlePrice(offer.price > 0 ? static_cast<unsigned>(offer.price) : 0);
        if (ItemLabel* total = view->getTotlePriceIL()) total->setString(std::to_string(offer.price));
        view->setCurrencyImg(offer.currency);
    }
    setIsStock(offer.isStock);
    setShopType(offer.shopType);
    setArticleID(offer.articleID);
    setArticleType(offer.articleType);
    setItemCurrency(offer.currency);
    setOnsalePrice(offer.price);
    setPackType(offer.packType);
}

// ---- buying

void ShopDetailController::onPurchaseButtonTouched(engine::Object*) {
    ZQAI::getAI()->maskCall_MallArticle(2);
    ShopDetailView* view = getView();
    quantity_ = view && view->getNumSpinner() ? view->getNumSpinner()->getCurValue() : 0;
    const Purchase purchase{offer_, quantity_};
    if (mayBuy(purchase)) send(purchase);
}

bool ShopDetailController::mayBuy(const Purchase& purchase) const {
    const Offer& offer = purchase.offer;
    if (offer.isStock) {
        ce::showInfoMsg(LOC_TEXT("VC_SHOPDETAIL_001"), kMessageSeconds);
        return false;
    }
    if (offer.articleID < 1) {
        ce::showInfoMsg(LOC_TEXT("VC_SHOPDETAIL_005"), kMessageSeconds);
        return false;
    }
    if (LeadingActorUtil::getActorPackEmptyNumByPackType(offer.packType) == 0) {
        ce::showAlert(LOC_FORMAT("VC_SHOPDETAIL_002", GameUtil::getPackNameByPackType(offer.packType)),
                      LOC_TEXT("BTN_006"), nullptr, nullptr);
        return false;
    }
    const long long cost = purchase.cost();
    if (offer.price < 0 || purchase.quantity < kMinQuantity || cost > INT_MAX) {
        engine::log("ShopDetailController: item %d refused: price %d x %d pieces is no cost to pay", offer.articleID,
                    offer.price, purchase.quantity);
        ce::showFailMsg(LOC_TEXT("U_GAME_OPERATE_FAIL"), kMessageSeconds);
        return false;
    }
    if (LeadingActorUtil::getCurrencyAmountByType(offer.currency) < cost) {
        if (offer.currency == LeadingActorUtil::kCurrencyMoney) {
            ce::showInfoMsg(LOC_TEXT("VC_SHOPDETAIL_003"), kMessageSeconds);
        } else if (offer.currency == LeadingActorUtil::kCurrencyHonor) {
            ce::showInfoMsg(LOC_TEXT("VC_SHOPDETAIL_004"), kMessageSeconds);
        } else {
            GameUtil::getInstance()->alertViewForGoldNotEnough();
        }
        return false;
    }
    return true;
}

void ShopDetailController::send(const Purchase& purchase) {
    auto* request = new PurchaseRequest(this, purchase);
    pending_.push_back(request);
    GameService* service = GameService::getInstance();
    service->addCurrentListener(request, SERVICE_FN(PurchaseRequest::onResult), SERVICE_FN(PurchaseRequest::onFault));
    ce::showLoadingMsg("");
    const Offer& offer = purchase.offer;
    const bool property = offer.articleType == kPropertyArticle;
    if (offer.shopType == kMallShop) {
        if (property) {
            service->buyPropertyFromMall(offer.articleID, purchase.quantity);
        } else {
            service->buyEquipmentFromMall(offer.articleID, purchase.quantity);
        }
    } else if (property) {
        service->buyPropertyFromShop(offer.articleID, purchase.quantity);
    } else {
        service->buyEquipmentFromShop(offer.articleID, purchase.quantity);
    }
}

void ShopDetailController::onBuyArticleResult(const Purchase& purchase, GameServiceVO* reply) {
    ce::removeMsg();
    if (!GameUtil::getInstance()->checkStatus(reply)) {
        const int status = reply ? reply->getStatus() : -1;
        switch (status) {
        case kPackFull: ce::showInfoMsg(LOC_TEXT("VC_SHOPDETAIL_007"), kMessageSeconds); break;
        case kGoldShort:
        case kGoldShortToo: GameUtil::getInstance()->alertViewForGoldNotEnough(); break;
        case kSoldOut: ce::showInfoMsg(LOC_TEXT("VC_SHOPDETAIL_008"), kMessageSeconds); break;
        default: GameUtil::getInstance()->alertViewForOperateFail(status); break;
        }
        return;
    }
    ActorPackVO* pack = dynamic_cast<ActorPackVO*>(reply->getResultData());
    if (!pack) return;
    LeadingActorUtil::updateActorPack(pack);
    const int currency = purchase.offer.currency;
    switch (currency) {
    case LeadingActorUtil::kCurrencyMoney:
    case LeadingActorUtil::kCurrencyGold:
    case LeadingActorUtil::kCurrencyHonor: LeadingActorUtil::consumeCurrency(purchase.cost(), currency); break;
    case LeadingActorUtil::kCurrencyGoldAndToken: LeadingActorUtil::subtractGT(purchase.cost()); break;
    default: break;  // brew and nectar follow the server's next update
    }
    refreshAmounts(purchase);
    ce::showInfoMsg(LOC_TEXT("VC_SHOPDETAIL_006"), kBoughtSeconds);
    ZQUtils::doPlayEffectMusic(kTradeSound);
    ViewManager* screens = ViewManager::getInstance();
    if (purchase.offer.shopType == kMallShop) {
        MallController* mall = screens->cachedMallController();
        if (mall && mall->getCurrentMallType() == kSpecialOffers) mall->didClickButtonCall(0);
        return;
    }
    const std::string money = std::to_string(LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyMoney));
    for (ShopListView* shop : {static_cast<ShopListView*>(viewOf(screens->cachedEquipmentShopController())),
                               static_cast<ShopListView*>(viewOf(screens->cachedPropertyShopController()))}) {
        if (shop && shop->getAmountIL()) shop->getAmountIL()->setString(money);
    }
}

void ShopDetailController::refreshAmounts(const Purchase& purchase) const {
    MallController* mall = ViewManager::getInstance()->cachedMallController();
    MallView* view = viewOf(mall);
    ItemLabel* amount = view ? view->getAmountIL() : nullptr;
    if (!amount) return;
    const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    if (!actor) return;
    switch (purchase.offer.currency) {
    case LeadingActorUtil::kCurrencyGold:
    case LeadingActorUtil::kCurrencyGoldAndToken: amount->setString(std::to_string(actor->getGold())); break;
    case LeadingActorUtil::kCurrencyHonor: amount->setString(std::to_string(actor->getHonor())); break;
    default: break;
    }
}

void ShopDetailController::onBuyArticleFault(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
}
