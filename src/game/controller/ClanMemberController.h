#pragma once
// A clan's members, page by page: the own clan's as the left page of the clan
// screen, or another clan's pushed there by the clan detail's watch-members button.
// The clan listed is the one the detail shows, else the player's own; without
// either nothing is asked. In his own clan, touching another member opens the
// clan-member option menu, through which officers appoint and expel; that menu
// reloads the list after an appointment and removes the expelled member's row.
//
// GL thread only.

#include "engine/scroll/TableView.h"
#include "game/controller/ClanPages.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/ClanMemberView.h"

class ClanMemberController : public ScreenController<ClanMemberController, ClanMemberView>,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    using ScreenController::ScreenController;
    ~ClanMemberController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // The clan whose members are listed; -1 when none.
    virtual int getCurClanId() const { return curClanId_; }
    virtual engine::Array* getClanMemberVOs() const { return rows_.records(); }
    virtual void setClanMemberVOs(engine::Array* members) { rows_.setRecords(members); }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Asks for page `pageNum` (from 1) of the clan's members.
    void getClanMembers(int clanId, int pageNum, int totalCount);
    void getClanMembersResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);
    // Reloads the table when the view is on screen, in place after a "more" page.
    void refreshView();
    // Takes the first member of that membership id off the list and his row off
    // the table, the others keeping their rows; false when he is not listed.
    bool removeMember(int memberId);
    // The table's touched row (none: -1, the table's own count).
    void setTouchedIdx(int index, bool notify);

    bool getHasMore() const { return rows_.hasMore; }
    int getCurrentPage() const { return rows_.currentPage; }
    int getTotalCount() const { return rows_.totalCount; }

private:
    void _initMemberVariable();
    void detachTable();

    int curClanId_ = -1;
    clan_pages::PagedRows rows_;
    KeptRequests requests_;
};
