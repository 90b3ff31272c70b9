#pragma once
// One of the player's own offers, with the end-sale button: the withdrawal goes at
// once (no confirmation). It counts only when the server answers JSON true; the
// item then comes back unfrozen into its pack and the offer's row goes. The
// withdrawn offer is kept with its request, so the reply acts on it whatever was
// touched meanwhile.

#include "Models/model/TradeItemVO.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/MMyTradeDetailView.h"

class MMyTradeDetailController : public ScreenController<MMyTradeDetailController, MMyTradeDetailView> {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual TradeItemVO* getTradeItem() const { return offer_.get(); }
    virtual void setTradeItem(TradeItemVO* offer) { offer_.set(offer); }

    void onSetInfo(TradeItemVO* offer);
    void refreshView();

    void getWithdrawMyItem(engine::Object* sender);
    void getWithdrawMyItemResult(TradeItemVO* offer, engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

    unsigned getPendingCount() const { return requests_.pending(); }

private:
    KeptRecord<TradeItemVO> offer_;
    KeptRequests requests_;
};
