#pragma once
// The player's own mercenaries: the party (the leading actor's list, in its order)
// then the stock the server lists, sorted by race, name and monster. A row shows a
// mercenary with its growth and marks; its buttons take a stocked mercenary into
// the party (within the party size) or put a party one into stock, and open the
// evolution page of its evolve kind on the right. Touching a row shows the
// mercenary in the detail page beside the list. The summary counts the mercenaries
// against the depot size of the player's VIP level; the VIP button opens the VIP
// pages.
//
// The list comes from the server on every entry, after every take or stock, and
// when another screen calls refreshView while the page shows; each list reply
// posts "NOTICE_RELOAD_MERCENARY". Row buttons carry their mercenary's id, so a
// touch acts on that mercenary whatever the rows became meanwhile.
//
// GL thread only.

#include "engine/scroll/TableView.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/MyMercenaryView.h"
#include "game/view/MyMercenaryViewCell.h"

class ActorMercenaryVO;

class MyMercenaryController : public ScreenController<MyMercenaryController, MyMercenaryView>,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    using ScreenController::ScreenController;
    ~MyMercenaryController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // The rows: the party, then the sorted stock (retained; none at first).
    virtual engine::Array* getMercenaries() const { return mercenaries_.get(); }
    virtual void setMercenaries(engine::Array* mercenaries) { mercenaries_.set(mercenaries); }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Asks for the list again while the page shows; nothing otherwise.
    void refreshView();
    // "stockedMercenaries".
    void getStockedMercenaries();
    void getStockedMercenariesResult(engine::Object* reply);
    // Reloads the table and the summary while the page shows.
    void updateView();
    // "changeMercenaryStatus" to 1 (within the party size) or to 2, for the row's
    // mercenary of that id; the replies act on the mercenary sent.
    void takeMercenary(int mercenaryId);
    void stockMercenary(int mercenaryId);
    void takeMercenaryResult(ActorMercenaryVO* sent, engine::Object* reply);
    void stockMercenaryResult(ActorMercenaryVO* sent, engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

    // The row buttons (their user value is the mercenary's id) and the VIP button.
    void onTakeMercenaryButtonTouched(engine::Object* sender);
    void onStockMercenaryButtonTouched(engine::Object* sender);
    void onEvolveMercenaryButtonTouched(engine::Object* sender);
    void onUpgradeVIPButtonTouched(engine::Object* sender);

    // The row of the mercenary of that id; none when the rows hold none.
    ActorMercenaryVO* rowMercenary(int mercenaryId) const;

private:
    void detachTable();
    // "changeMercenaryStatus" for the row's mercenary, its reply kept with it.
    void sendStatusChange(ActorMercenaryVO* mercenary, int status);
    ActorMercenaryVO* mercenaryAt(unsigned idx) const;
    ActorMercenaryVO* mercenaryOfButton(engine::Object* sender) const;

    KeptRecord<engine::Array> mercenaries_;
    KeptRequests requests_;
};
