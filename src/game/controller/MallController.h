#pragma once
// The mall: three tabs of item types (1 special offers, 2 and 5), each asked for
// with "itemsInMall", and the player's gold below. Each entry selects the first tab;
// a tab touch empties the buy dialog and asks for that type. A list reply puts the
// novice guide's item on top and shows the remembered row in the buy dialog. The
// special offers show the pieces left, the time left and both prices; the game
// timer's tick counts their times down while they are shown.

#include "game/controller/ScreenController.h"
#include "game/controller/ShopListController.h"
#include "game/view/MallView.h"

class MallItemVO;
class MallViewSpecialInfoCell;

class MallController : public ScreenController<MallController, MallView, ShopListController> {
public:
    enum MallType { kSpecialOffers = 1, kSecondType = 2, kThirdType = 5 };
    static constexpr float kSpecialRowHeight = 46;
    static constexpr float kRowHeight = 42;
    static constexpr long long kTickMillis = 1000;

    using ScreenController::ScreenController;

    void onViewEnter(CEEvent* event) override;

    // The item type of the list shown; -1 until the first tab.
    virtual int getCurrentMallType() const { return currentMallType_; }
    virtual void setCurrentMallType(int type) { currentMallType_ = type; }
    // The rows shown (MallItemVO), retained; none until the first reply.
    virtual engine::Array* getMallItems() const { return rows(); }
    virtual void setMallItems(engine::Array* items) { keepRows(items); }

    void didClickButton(int tag, ce::CETabBar* tabBar) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;

    // The list of the tab's item type (0 special offers, 1 type 2, 2 type 5, any
    // other the special offers), without touching the buy dialog.
    void didClickButtonCall(int tag);
    void doGetMallListByType(int type);
    void getMallListResult(engine::Object* reply);

    // The one-second tick of the game timer: while the special offers are shown,
    // every offer's time runs down by a second (resting at -1 once run out) and the
    // rows on screen show it.
    void doUpdateTime();

private:
    static void showStockAndTime(MallViewSpecialInfoCell* cell, MallItemVO* item);

    int currentMallType_ = -1;
};
