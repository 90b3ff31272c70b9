#pragma once
// Putting one owned item on the market: the item's detail, the price typed into a
// numeric box and the sale, always quoted in gold (the check boxes show gold only).
// A price is a whole number from 1 up, kept in 64 bits; the typed text is read like
// a decimal integer (blanks, a sign, the digits up to the first other character).
// On success the item is frozen in its pack and leaves the for-sale grid. Each sale
// keeps its item with its request, so the reply freezes the item sold, whatever was
// touched meanwhile.

#include "Models/model/ActorArticleVO.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/MForSaleDetailView.h"

class MForSaleDetailController : public ScreenController<MForSaleDetailController, MForSaleDetailView> {
public:
    // The currency every sale is quoted in: gold.
    static constexpr int kSaleCurrency = 2;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewExit(CEEvent* event) override;

    virtual ActorArticleVO* getSaleActorArticle() const { return item_.get(); }
    virtual void setSaleActorArticle(ActorArticleVO* item) { item_.set(item); }

    void onGoldCheckBoxTouched(engine::Object* sender);
    void onMoneyCheckBoxTouched(engine::Object* sender);
    void refreshView();

    void onSaleButtonTouched(engine::Object* sender);
    void sellArticleResult(ActorArticleVO* item, engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

    // The price a typed text stands for: blanks skipped, an optional sign and the
    // digits after it; 0 without leading digits, -1 beyond the 64-bit range.
    static long long readPrice(const std::string& text);
    unsigned getPendingCount() const { return requests_.pending(); }

private:
    void showGold();

    KeptRecord<ActorArticleVO> item_;
    KeptRequests requests_;
};
