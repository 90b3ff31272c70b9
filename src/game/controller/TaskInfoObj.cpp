#include "game/controller/TaskInfoObj.h"

#include "engine/base/Create.h"

TaskInfoObj::~TaskInfoObj() { engine::safeRelease(taskObject_); }

TaskInfoObj* TaskInfoObj::creatWithName(const std::string& name, bool finished, engine::Object* object, int type) {
    auto* entry = new TaskInfoObj();
    return engine::autoreleased(entry, entry->initWithName(name, finished, object, type));
}

bool TaskInfoObj::initWithName(const std::string& name, bool finished, engine::Object* object, int type) {
    taskName_ = name;
    finished_ = finished;
    taskType_ = type;
    setTaskObject(object);
    return true;
}

void TaskInfoObj::setTaskObject(engine::Object* object) { engine::assignRetained(taskObject_, object); }
