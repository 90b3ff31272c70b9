#pragma once
// The main screen's task and team panel: three toggles along the top of a list
// (tasks, team, and the one that folds the list away), a small table of rows, a
// button under it that opens the task screen or the team screen (one of them shows,
// in the same place), and the tracked task's button at the top right, which the
// novice guide points at. The controller fills the table and then calls reloadData,
// which sizes the panel to its rows.

#include "ces/CEButton/CEToggleBtn.h"
#include "engine/base/Create.h"

namespace ce {
class CEButton;
class CETableView;
}  // namespace ce
namespace engine {
class NineSlice;
}

class MainUIGroup : public ce::CEToggleBtnWithItem {
public:
    // Rows are 115 wide; the table shows between 25 and 112 points of them.
    static constexpr float kTableWidth = 115;
    static constexpr float kMinTableHeight = 25;
    static constexpr float kMaxTableHeight = 112;
    static constexpr int kTableTouchPriority = -193;

    ENGINE_CREATE_FUNC(MainUIGroup)
    bool init() override;

    virtual ce::CEButton* getGroupManageBtn() const { return groupManageBtn_; }
    virtual ce::CEButton* getTaskMoreBtn() const { return taskMoreBtn_; }
    virtual ce::CETableView* getTableView() const { return tableView_; }
    virtual ce::CEButton* getTaskButton() const { return taskButton_; }
    // Reloads the table and sizes the table, the panel and its parts to the rows.
    virtual void reloadData();
    engine::NineSlice* getBackground() const { return background_; }

private:
    // Children of the list node.
    ce::CEButton* groupManageBtn_ = nullptr;
    ce::CEButton* taskMoreBtn_ = nullptr;
    ce::CETableView* tableView_ = nullptr;
    ce::CEButton* taskButton_ = nullptr;
    engine::NineSlice* background_ = nullptr;
};
