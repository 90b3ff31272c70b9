#pragma once
// One entry of a task list (the task screen's and the main screen's panel): an
// accepted task (type 1, its ActorTaskVO) or a task an NPC offers (type 2, its
// NPCTaskVO), with its name and whether it is ready to hand in. The task object
// is retained.

#include <string>

#include "engine/base/Array.h"
#include "engine/base/Object.h"

class NPCTaskVO;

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

// Walks the player to the NPC that offers `offer` by auto-play ("map:<map>|npc:<npc>,1"),
// telling auto-play that this task is to be accepted there. The NPC's map id goes
// into the step only when it is plain (letters, digits, "_", "-"); otherwise `who`
// logs it and nothing walks. False when nothing walks.
bool walkToTaskOffer(NPCTaskVO* offer, const char* who);

// The category of a task list that holds tasks of that TaskVO type: 0 for type 4
// (the tracked main task), 1 for 6, 2 for 3, 3 for 5; -1 for a type no list shows.
// Offers of the listed types make a category of their own after these four.
int taskCategory(int type);

// Each element of `list` (when it is an array) as T, up to the first element that
// is missing or of another class: the task replies end there.
template <class T, class Each>
void forEachTaskRecord(engine::Object* list, Each&& each) {
    auto* array = dynamic_cast<engine::Array*>(list);
    if (!array) return;
    for (engine::Object* element : *array) {
        T* record = dynamic_cast<T*>(element);
        if (!record) return;
        each(record);
    }
}
