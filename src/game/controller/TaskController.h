#pragma once
// The task list, the left page of the task screen: the accepted tasks in four
// categories by type (4, 6, 3, 5) and the tasks NPCs offer now in a fifth, each a
// section of the view's accordion. Every entry of the view loads "myTasks" and then
// "acceptableTasks"; on the way the main screen's tracked task (the last accepted
// task of type 4) and offered task (the last offer listed) are set again. When both
// lists are in, the first row of the first category shows on the detail page and
// every category opens.
//
// Touching an accepted task shows it on the detail page; touching an offered task
// closes the screen stack and walks the player to the NPC that offers it.

#include "game/controller/ScreenController.h"
#include "game/view/TaskView.h"

namespace ce {
class CETabScrollView;
class CETableView;
}  // namespace ce
namespace engine {
class TableViewCell;
}

class TaskController : public ScreenController<TaskController, TaskView> {
public:
    using ScreenController::ScreenController;
    ~TaskController() override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

    // Read by the detail page; nothing in the task flow sets it.
    virtual bool getIsSelected() const { return isSelected_; }
    virtual void setIsSelected(bool selected) { isSelected_ = selected; }
    // The five category arrays, the offers last; the view reads the same array.
    virtual engine::Array* getAllTaskList() const { return allTaskList_.get(); }
    virtual void setAllTaskList(engine::Array* list) { allTaskList_.set(list); }

    // Loads both lists (the loading message shows until the offers are in).
    void doGetTaskList();
    void doGetAcceptableTasks();
    void getTaskListResult(engine::Object* reply);
    void getTaskListFault(engine::Object* error);
    void getAcceptableTasksResult(engine::Object* reply);
    void getAcceptableTasksFault(engine::Object* error);

    // A row of the accordion was touched.
    void tableScrollViewCall(ce::CETabScrollView* accordion, ce::CETableView* table, engine::TableViewCell* cell);

private:
    bool isSelected_ = false;
    KeptRecord<engine::Array> allTaskList_;
};
