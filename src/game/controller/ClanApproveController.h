#pragma once
// The pending applications to the player's clan, page by page, for members whose
// role may handle them. Touching one opens the application option menu (approve,
// decline), which removes the handled application's row. Leaving the page reloads
// the member list beside it, where approved applicants now appear.
//
// GL thread only.

#include "engine/scroll/TableView.h"
#include "game/controller/ClanPages.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/ClanApproveView.h"

class ClanApproveController : public ScreenController<ClanApproveController, ClanApproveView>,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    using ScreenController::ScreenController;
    ~ClanApproveController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual engine::Array* getClanWaitingListVOs() const { return rows_.records(); }
    virtual void setClanWaitingListVOs(engine::Array* applications) { rows_.setRecords(applications); }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Asks for page `pageNum` (from 1) of the applications to the player's clan.
    void pendingClanApplication(int pageNum, int totalCount);
    void pendingClanApplicationResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);
    // Reloads the table in place when the view is on screen.
    void refreshView();
    // The table's touched row (none: -1, the table's own count).
    void setTouchedIdx(int index, bool notify);

    bool getHasMore() const { return rows_.hasMore; }
    int getCurrentPage() const { return rows_.currentPage; }
    int getTotalCount() const { return rows_.totalCount; }

private:
    void _initMemberVariable();
    void detachTable();

    clan_pages::PagedRows rows_;
    KeptRequests requests_;
};
