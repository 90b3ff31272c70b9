#pragma once
// The VIP levels (tab 1002 of the top-up tab bar, left page): every level of the
// initial data by level, a star on the player's own, the player's top-up against
// what the next level needs and how much is still missing. A touched level's
// privileges go to the right page. Nothing is asked of a server.
//
// The levels are read once, when the screen is made; the player's standing is read
// from the leading actor's VIP record on every entry.

#include "Models/model/VIP.h"
#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/VIPView.h"

class VIPController : public ScreenController<VIPController, VIPView>,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
public:
    using ScreenController::ScreenController;
    ~VIPController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual engine::Array* getVIPs() const { return vips_.get(); }
    virtual void setVIPs(engine::Array* vips) { vips_.set(vips); }
    virtual VIP* getNextVIP() const { return nextVip_.get(); }
    virtual void setNextVIP(VIP* vip) { nextVip_.set(vip); }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // The level after `level` in the list; none after the last. A level the list
    // lacks answers with the second entry (none with fewer than two).
    VIP* getNextVIPInfo(int level) const;
    void refreshView();

private:
    void detachTable();
    VIP* vipAt(unsigned idx) const;

    KeptRecord<engine::Array> vips_;
    KeptRecord<VIP> nextVip_;
};
