#pragma once
// Buying one offer of the market. A list row fills the pane (`onSetInfo`); the
// purchase button checks, in this order, that an offer is held, that it is not the
// player's own, that the player holds the price (money or gold; other currencies
// are left to the server) and that the receiving pack has a free cell, then asks
// for a confirmation. The confirmed offer is kept with its request, so the reply
// takes off the row it was sent for, also when another row was touched meanwhile.
// Amounts compare in 64 bits.

#include "Models/model/TradeItemVO.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/MTradeDetailView.h"

namespace ce {
class CEAlertPrompt;
}

class MTradeDetailController : public ScreenController<MTradeDetailController, MTradeDetailView> {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual TradeItemVO* getTradeItemBuy() const { return offer_.get(); }
    virtual void setTradeItemBuy(TradeItemVO* offer) { offer_.set(offer); }

    void onSetInfo(TradeItemVO* offer);
    void refreshView();

    void buyTradeItem(engine::Object* sender);
    void buy(ce::CEAlertPrompt* prompt, int index);
    void buyTradeItemResult(TradeItemVO* offer, engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

    unsigned getPendingCount() const { return requests_.pending(); }

private:
    void clearLabels();

    KeptRecord<TradeItemVO> offer_;
    KeptRecord<TradeItemVO> confirming_;  // the offer the confirmation asks about
    KeptRequests requests_;
};
