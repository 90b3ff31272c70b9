#pragma once
// The market's search tab: every player's offers, paged, searchable by item name.
// Each entry lists all offers again from page 1. A search (and the return button,
// which searches with the then empty box) starts from page 1 with total count 0,
// and further pages of a name search keep the name, so no page of another search
// is mixed in. The header shows the search box after a reply for all offers, the
// searched name with the return button after a reply for a name.

#include "Models/model/SearchTradeCondVO.h"
#include "game/controller/ScreenController.h"
#include "game/controller/TradeListController.h"
#include "game/view/MTradeView.h"

class MTradeController : public ScreenController<MTradeController, MTradeView, TradeListController> {
public:
    using ScreenController::ScreenController;
    ~MTradeController() override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual SearchTradeCondVO* getSearchCondition() const { return condition_; }
    virtual void setSearchCondition(SearchTradeCondVO* condition) { engine::assignRetained(condition_, condition); }

    void doSearchTradeItem(engine::Object* sender);
    // The current page (page 1 on entering and after a search), or the given one.
    void getTradeItems() { getTradeItems(getCurrentPage()); }
    void getTradeItems(int page);
    void getTradeItemsResult(engine::Object* reply);
    // After a purchase: the bought offer's row goes, the others keep their places.
    void doReLoadData(int offerId);

protected:
    ce::CETableView* tableView() const override;
    void requestPage(int page) override { getTradeItems(page); }
    void offerTouched(TradeItemVO* offer) override;

private:
    void showSearchState();

    SearchTradeCondVO* condition_ = nullptr;  // retained
};
