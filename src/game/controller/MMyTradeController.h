#pragma once
// The market's own-offers tab: the player's offers, paged like every player's
// offers, with the count of the offers loaded below them. Each entry lists them
// again from page 1. A withdrawal takes its row off without a new request and
// keeps the table where it was (a negative offset raised by a row's height, as a
// row less now fills it).

#include "game/controller/ScreenController.h"
#include "game/controller/TradeListController.h"
#include "game/view/MMyTradeView.h"

class MMyTradeController : public ScreenController<MMyTradeController, MMyTradeView, TradeListController> {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // The current page (page 1 on entering), or the given one.
    void getMyTradeItems() { getMyTradeItems(getCurrentPage()); }
    void getMyTradeItems(int page);
    void getMyTradeItemsResult(engine::Object* reply);
    // After a withdrawal: the withdrawn offer's row goes.
    void doReLoadData(int offerId);
    // The table's offset taken before the last row was removed; (-1, -1) for none.
    const engine::Point& getSavedOffset() const { return savedOffset_; }

protected:
    ce::CETableView* tableView() const override;
    void requestPage(int page) override { getMyTradeItems(page); }
    void offerTouched(TradeItemVO* offer) override;

private:
    void showCount();

    engine::Point savedOffset_{-1, -1};
};
