#pragma once
// The candidates for an offline fight group, the left half of the page the battle
// result opens: every entry asks for a fresh list and shows its first candidate in
// the detail beside it; the player pays gold for another list. A candidate taken
// into the group leaves the list.
//
// The paid refresh costs the price shown when it was asked for: that price is
// kept with the request and paid when the new list comes, whatever the new list's
// own price (which the label then shows for the next refresh).
//
// GL thread only.

#include "Models/model/OfflineGroupRefreshBean.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/PlayerTableController.h"
#include "game/controller/ScreenController.h"
#include "game/view/OfflineGroupView.h"

class OfflineGroupController
    : public ScreenController<OfflineGroupController, OfflineGroupView, PlayerTableController> {
public:
    static constexpr float kRowHeight = 44;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

    // The candidates shown (OfflineGroupActorBean); none before the first list.
    virtual engine::Array* getRoleListArray() const { return roleListArray_.get(); }
    virtual void setRoleListArray(engine::Array* candidates) { roleListArray_.set(candidates); }
    // The last list reply, with the price of the next refresh and the fitness.
    virtual OfflineGroupRefreshBean* getOfflineGroupBean() const { return offlineGroupBean_.get(); }
    virtual void setOfflineGroupBean(OfflineGroupRefreshBean* bean) { offlineGroupBean_.set(bean); }

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Asks for the candidates.
    void getOfflineGroup();
    // Shows the candidate of `row` in the detail, when there is one.
    void doSetTableCellTouched(int row);
    // Row 0 touched and its candidate shown.
    void doRefreshView();
    // The refresh button: without a list nothing; with too little gold the gold
    // alert; else the paid refresh.
    void doGoldRefreshList(engine::Object* sender);
    void alertGoldRefreshList();
    // Takes the candidate `actorId` off the list (a taken one), then row 0 again.
    void doRemoveActorByID(int actorId);

    void offlineGroupResult(engine::Object* reply);
    // The paid refresh's reply; `paid` is the price it was asked for at.
    void goleOfflineGroupResult(engine::Object* reply, long long paid);
    void invokeServerFalut(engine::Object* error);

protected:
    ce::CETableView* pageTable() const override { return getView() ? getView()->getTableView() : nullptr; }

private:
    // Takes a list reply: false (with its message shown) when refused.
    bool takeList(engine::Object* reply);
    OfflineGroupActorBean* candidateAt(int row) const;

    KeptRecord<engine::Array> roleListArray_;
    KeptRecord<OfflineGroupRefreshBean> offlineGroupBean_;
    KeptRequests requests_;
};
