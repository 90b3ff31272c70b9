#pragma once
// A row of the task list (178 x 30): the task's name on the left and its state on
// the right ("V_TASK_001" under way, "V_TASK_002" ready to hand in), both white,
// or green for a finished task, over a separator line; lit while it is the touched
// row. The row's entry is retained.

#include <string>

#include "ces/CEScrollView/CETableViewCell.h"

class TaskInfoObj;
namespace ce {
class CELabelTTFStroke;
}

class TaskViewCell : public ce::CETableViewCell {
public:
    static constexpr float kWidth = 178;
    static constexpr float kHeight = 30;

    ~TaskViewCell() override;
    // None for no entry or a failed init.
    static TaskViewCell* createWithTaskObj(TaskInfoObj* info);
    static TaskViewCell* createWithTitles(const std::string& name, bool finished, TaskInfoObj* info);
    virtual bool initWithTitles(const std::string& name, bool finished, TaskInfoObj* info);

    // Shows another entry; nothing for a cell without its labels.
    void setWithName(TaskInfoObj* info);
    void setWithName(const std::string& name, bool finished, TaskInfoObj* info);

    virtual ce::CELabelTTFStroke* getTaskNameTL() const { return taskNameTL_; }
    virtual ce::CELabelTTFStroke* getTaskStateTL() const { return taskStateTL_; }
    virtual TaskInfoObj* getTaskInfo() const { return taskInfo_; }
    virtual void setTaskInfo(TaskInfoObj* info);

private:
    ce::CELabelTTFStroke* taskNameTL_ = nullptr;  // children
    ce::CELabelTTFStroke* taskStateTL_ = nullptr;
    TaskInfoObj* taskInfo_ = nullptr;  // retained
};
