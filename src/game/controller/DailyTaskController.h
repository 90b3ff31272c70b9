#pragma once
// The daily-activity dashboard, the left page of the activity screen's first tab:
// one row per daily activity, the nine kinds in a fixed order, each row painted by
// its kind (the online-time count-down, monster or activity progress, the arena's
// count). Every load shows row 0 on the detail page beside it; the detail page's
// award button comes back here to claim a finished activity's award.
//
// The one-second tick counts the online-time activity down while the page is
// shown, finishing it locally when its time is up.

#include "Models/model/DailyActivityVO.h"
#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/DailyTaskView.h"

class SingleLineInfoCell;
class TaskVO;

class DailyTaskController : public ScreenController<DailyTaskController, DailyTaskView>,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate {
public:
    // A claim refused for want of room in the bag.
    static constexpr int kStatusPackFull = 8016;

    using ScreenController::ScreenController;
    ~DailyTaskController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual DailyActivityDashboard* getDashboard() const { return dashboard_.get(); }
    virtual void setDashboard(DailyActivityDashboard* dashboard) { dashboard_.set(dashboard); }
    virtual engine::Array* getActivities() const { return activities_.get(); }
    virtual void setActivities(engine::Array* activities) { activities_.set(activities); }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Asks for the dashboard while the page is shown.
    void refreshView();
    void getDashboardData();
    void getDashboardDataResult(engine::Object* reply);
    // Claims the award of a finished activity's task.
    void getAwardByTask(TaskVO* task);
    void getAwardByTaskResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* fault);

    // The one-second tick of the game timer.
    void timerHandler();

    // The row painters, one per kind of activity.
    void showCellInfo_DT_CODE_ONLINE(SingleLineInfoCell* cell, DailyActivityVO* activity);
    void showCellInfo_DT_CODE_FBZBY(SingleLineInfoCell* cell, DailyActivityVO* activity);
    void showCellInfo_DT_CODE_BOUNTY(SingleLineInfoCell* cell, DailyActivityVO* activity);
    void showCellInfo_DT_CODE_COMPOUND(SingleLineInfoCell* cell, DailyActivityVO* activity);
    void showCellInfo_DT_CODE_ARENA(SingleLineInfoCell* cell, DailyActivityVO* activity);

private:
    void detachTable();
    DailyActivityVO* activityAt(unsigned idx) const;

    KeptRecord<DailyActivityDashboard> dashboard_;
    KeptRecord<engine::Array> activities_;
};
