/*
 * Builds list entries that own a reference to their task object, and turns an NPC's offer into an
 * auto-play step.
 */
#include "game/controller/TaskInfoObj.h"

#include "Models/model/NPCTaskVO.h"
#include "Models/model/TaskVO.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "game/controller/MainUIController.h"
#include "session/ZQAI.h"

TaskInfoObj::~TaskInfoObj() { engine::safeRelease(taskObject_); }

// The entry comes back autoreleased, so a caller that keeps it must retain it, for example by
// adding it to an array.
TaskInfoObj* TaskInfoObj::creatWithName(const std::string& name, bool finished, engine::Object* object, int type) {
    auto* entry = new TaskInfoObj();
    return engine::autoreleased(entry, entry->initWithName(name, finished, object, type));
}

bool TaskInfoObj::initWithName(const std::string& name, bool finished, engine::Object* object, int type) {
    taskName_ = name;
    finished_ = finished;
    taskType_ = type;
    // Goes through the setter so that the object is retained, as the release in the destructor
    // requires.
    setTaskObject(object);
    return true;
}

void TaskInfoObj::setTaskObject(engine::Object* object) { engine::assignRetained(taskObject_, object); }

bool walkToTaskOffer(NPCTaskVO* offer, const char* who) {
    TaskVO* task = offer ? offer->getTask() : nullptr;
    if (!task) return false;
    ZQAI* ai = ZQAI::getAI();
    // Set before the map id is checked, so auto-play knows the task to accept even when this
    // function then returns false.
    ai->setAcceptTaskId(task->getId());
    const std::string location = offer->getNpcLocation();
    if (!MainUIController::isPlainMapId(location)) {
        engine::androidLog(engine::kLogWarn, who, "task %d: no walk to the map id %s", task->getId(),
                           location.c_str());
        return false;
    }
    // Map "m01" and NPC 12 give "map:m01|npc:12,1". A "|" or ":" inside the map id would mix with
    // the step's own separators, hence the check above.
    const std::string step = "map:" + location + "|npc:" + std::to_string(offer->getNpcId()) + ",1";
    engine::androidLog(engine::kLogDebug, who, "walking to the offer of task %d: %s", task->getId(), step.c_str());
    ai->ai_doStartByCode(step);
    return true;
}

int taskCategory(int type) {
    switch (type) {
        case 4:
            return 0;
        case 6:
            return 1;
        case 3:
            return 2;
        case 5:
            return 3;
        default:
            return -1;
    }
}
