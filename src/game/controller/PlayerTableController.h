#pragma once
// What the social screen's player lists share (follows, fans, masters,
// apprentices, graduates, players nearby): the controller is the data source
// and delegate of its view's one table from init until it is unloaded or goes,
// and clears the table's touched row without telling the delegate.
//
// GL thread only.

#include "engine/scroll/TableView.h"
#include "game/controller/DialogController.h"

namespace ce {
class CETableView;
}

class PlayerTableController : public DialogController,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    explicit PlayerTableController(DialogView* view) : DialogController(view) {}
    ~PlayerTableController() override;

    bool init() override;
    void unload() override;

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // The table's touched row: -1 (or any negative index) clears it.
    void setTouchedIdx(int index, bool notify);
    int getTouchedIdx() const;

protected:
    // The view's table; none before the view has one.
    virtual ce::CETableView* pageTable() const = 0;
    // The table while the view is on screen, else none.
    ce::CETableView* shownTable() const;

private:
    void detachTable();

    ce::CETableView* table_ = nullptr;  // the view's, wired by init
};
