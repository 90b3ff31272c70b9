#pragma once
// One entry of a task list (the task screen's and the main screen's panel): an
// accepted task (type 1, its ActorTaskVO) or a task an NPC offers (type 2, its
// NPCTaskVO), with its name and whether it is ready to hand in. The task object
// is retained.

#include <string>

#include "engine/base/Object.h"

class TaskInfoObj : public engine::Object {
public:
    static constexpr int kOwnTask = 1;
    static constexpr int kOfferedTask = 2;

    ~TaskInfoObj() override;
    static TaskInfoObj* creatWithName(const std::string& name, bool finished, engine::Object* object, int type);
    virtual bool initWithName(const std::string& name, bool finished, engine::Object* object, int type);

    virtual int getTaskType() const { return taskType_; }
    virtual void setTaskType(int type) { taskType_ = type; }
    virtual bool getFinished() const { return finished_; }
    virtual void setFinished(bool finished) { finished_ = finished; }
    virtual const std::string& getTaskName() const { return taskName_; }
    virtual void setTaskName(const std::string& name) { taskName_ = name; }
    virtual engine::Object* getTaskObject() const { return taskObject_; }
    virtual void setTaskObject(engine::Object* object);

private:
    int taskType_ = 0;
    bool finished_ = false;
    std::string taskName_;
    engine::Object* taskObject_ = nullptr;  // retained
};
