#pragma once
// The clan list: every clan, page by page, with its shaikh and member count, for a
// player without a clan; a "more" row ends the table while pages remain and appends
// the next one in place. Touching a clan shows it in the clan detail beside the
// list (when that page is on screen). The create button checks the player (a
// country, realm 8, no membership) before it opens the create-clan dialog. Each visit
// starts from page 1; leaving drops the rows.
//
// GL thread only.

#include "engine/scroll/TableView.h"
#include "game/controller/ClanPages.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/ClanListView.h"

class ClanListController : public ScreenController<ClanListController, ClanListView>,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    using ScreenController::ScreenController;
    ~ClanListController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual engine::Array* getClanVOs() const { return rows_.records(); }
    virtual void setClanVOs(engine::Array* clans) { rows_.setRecords(clans); }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Asks for page `pageNum` (from 1) with the total count of the last reply.
    void getClans(int pageNum, int totalCount);
    void getClansResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);
    // Reloads the table when the view is on screen, in place after a "more" page.
    void refreshView();
    void onCreateClanBtnTouched(engine::Object* sender);

    bool getHasMore() const { return rows_.hasMore; }
    int getCurrentPage() const { return rows_.currentPage; }
    int getTotalCount() const { return rows_.totalCount; }

private:
    void _initMemberVariable();
    void detachTable();

    clan_pages::PagedRows rows_;
    KeptRequests requests_;
};
