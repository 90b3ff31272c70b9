#pragma once
// What the market's two offer lists share (every player's offers, the player's
// own): the controller is the data source and delegate of its view's table, keeps
// the offers received in order with further pages appended, and shows a "more"
// row after them while the last reply was not the last page. After each page the
// table shows from 80 points above the end of the previous content, so the last
// rows of the earlier page stay in view with the new rows below them. A transport
// fault of a list leaves the offers as they were.

#include "engine/scroll/TableView.h"
#include "game/controller/DialogController.h"

class GameServiceVO;
class TradeItemVO;
namespace ce {
class CETableView;
}

class TradeListController : public DialogController,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate {
public:
    explicit TradeListController(DialogView* view) : DialogController(view) {}
    ~TradeListController() override;

    bool init() override;

    virtual int getAddHight() const { return addHight_; }
    virtual void setAddHight(int allowance) { addHight_ = allowance; }
    virtual engine::Array* getTradeItemArray() const { return offers_; }
    virtual void setTradeItemArray(engine::Array* offers) { engine::assignRetained(offers_, offers); }
    int getCurrentPage() const { return currentPage_; }
    int getPageCount() const { return pageCount_; }
    int getTotalCount() const { return totalCount_; }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // A list's transport fault: the loading message goes, "S_ABORTED_CONNECTION" shows.
    void onListFault(engine::Object* error);

protected:
    virtual ce::CETableView* tableView() const = 0;
    // Asks the server for that page. The current page is the one the last reply
    // gave: a "more" page refused or lost on the way is asked for again.
    virtual void requestPage(int page) = 0;
    // A touch on an offer row.
    virtual void offerTouched(TradeItemVO* offer) = 0;

    // The next request starts from page 1 again with an empty list.
    void restart();
    void setCurrentPage(int page) { currentPage_ = page; }
    // A page reply: the loading message goes; a refused reply or one without a page
    // shows the operation's failure and changes nothing (false). Otherwise the page
    // fields are taken, its offers appended, the table reloaded and scrolled.
    bool acceptPage(engine::Object* reply);
    // Takes the first offer of that id off the list; none removed answers false.
    bool removeOffer(int offerId);
    unsigned offerCount() const;

private:
    bool showsMoreRow() const { return pageCount_ != currentPage_; }

    int currentPage_ = 1;
    int pageCount_ = 1;
    int totalCount_ = 0;
    int addHight_ = 0;
    engine::Array* offers_ = nullptr;  // retained
    ce::CETableView* table_ = nullptr;  // the view's, set by init
};
