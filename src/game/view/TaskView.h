#pragma once
// The view of the task list: a half page (210 x 256) holding an accordion of the
// five task categories (178 x 230, centred at (105, 120)), each section a table of
// TaskViewCell rows. The view is the sections' data source: category `tag` of the
// list it is given (the controller's own array of five arrays) feeds the table of
// that tag; a missing category shows as an empty one.

#include "engine/scroll/TableView.h"
#include "game/view/control/DialogView.h"

namespace ce {
class CETabScrollView;
}

class TaskView : public DialogViewM, public engine::TableViewDataSource {
public:
    static constexpr int kCategories = 5;

    ~TaskView() override;
    ENGINE_CREATE_FUNC(TaskView)
    bool init() override;

    virtual ce::CETabScrollView* getTabScrollView() const { return tabScrollView_; }
    virtual engine::Array* getTaskInfoArrays() const { return taskInfoArrays_; }
    // Retained; not copied, so the view reads what the controller's list holds.
    virtual void setTaskInfoArrays(engine::Array* arrays);

    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

private:
    engine::Array* categoryOf(engine::TableView* table) const;

    ce::CETabScrollView* tabScrollView_ = nullptr;  // a child
    engine::Array* taskInfoArrays_ = nullptr;       // retained
};
