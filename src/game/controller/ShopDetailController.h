#pragma once
// The buy dialog of NPC shop and mall items. The list beside it (an NPC shop or
// the mall) fills it with one item (`fill`); the purchase button checks, in this
// order, that the item is not sold out, that one is chosen, that its pack has a
// free cell and that the player holds the price times the quantity, then sends the
// purchase command of the item's kind and shop. The reply applies the purchase it
// answers: each request keeps its item, quantity, currency and price, so a later
// change of the dialog does not redirect it. A purchase puts the changed pack into
// the player's packs, takes the price locally (brew and nectar are left to the
// server's next update) and refreshes the amounts shown beside it.
//
// Costs are worked out in 64 bits; a negative price, or a cost beyond what a price
// can amount to (2^31 - 1), is refused before sending and logged.

#include <vector>

#include "game/controller/ScreenController.h"
#include "game/view/ShopDetailView.h"

class GameServiceVO;
class ArticleVO;

class ShopDetailController : public ScreenController<ShopDetailController, ShopDetailView> {
public:
    enum ShopType { kMallShop = 1, kNpcShop = 2 };
    static constexpr int kPropertyArticle = 2;

    // What a list puts into the dialog.
    struct Offer {
        int articleID = 0;  // the shop entry's id or the mall item's id
        int articleType = 0;
        int currency = 0;
        int price = 0;
        int packType = 0;
        int shopType = 0;
        bool isStock = false;  // sold out
    };
    // One purchase sent, kept with its request.
    struct Purchase {
        Offer offer;
        int quantity = 0;
        long long cost() const { return static_cast<long long>(offer.price) * quantity; }
    };

    using ScreenController::ScreenController;
    ~ShopDetailController() override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

    virtual int getArticleID() const { return offer_.articleID; }
    virtual void setArticleID(int id) { offer_.articleID = id; }
    virtual int getArticleType() const { return offer_.articleType; }
    virtual void setArticleType(int type) { offer_.articleType = type; }
    virtual int getItemCurrency() const { return offer_.currency; }
    virtual void setItemCurrency(int currency) { offer_.currency = currency; }
    virtual int getOnsalePrice() const { return offer_.price; }
    virtual void setOnsalePrice(int price) { offer_.price = price; }
    virtual int getPackType() const { return offer_.packType; }
    virtual void setPackType(int type) { offer_.packType = type; }
    virtual int getShopType() const { return offer_.shopType; }
    virtual void setShopType(int type) { offer_.shopType = type; }
    virtual bool getIsStock() const { return offer_.isStock; }
    virtual void setIsStock(bool soldOut) { offer_.isStock = soldOut; }
    // The quantity taken from the spinner at the last purchase touch; 0 after a reset.
    int getQuantity() const { return quantity_; }

    // Empties the dialog: no item, quantity 0, no detail, the spinner at 1 of 1 to
    // 99 and a total of "0". The unit price and icon shown stay.
    void doReSet();
    // Shows an item: its detail node (may be none), the spinner at 1 of 1 to 99,
    // the unit price as the total, the currency's icon, and the offer's properties.
    void fill(engine::Node* detail, const Offer& offer);

    void onPurchaseButtonTouched(engine::Object* sender);
    void onBuyArticleResult(const Purchase& purchase, GameServiceVO* reply);
    void onBuyArticleFault(engine::Object* error);

    // Purchases sent whose reply has not come.
    unsigned getPendingCount() const { return static_cast<unsigned>(pending_.size()); }

private:
    class PurchaseRequest;
    void finished(PurchaseRequest* request);
    // The refusals before sending; true when the purchase may go.
    bool mayBuy(const Purchase& purchase) const;
    void send(const Purchase& purchase);
    // The amount labels beside the dialog after a purchase.
    void refreshAmounts(const Purchase& purchase) const;

    Offer offer_;
    int quantity_ = 0;
    std::vector<PurchaseRequest*> pending_;  // retained
};
