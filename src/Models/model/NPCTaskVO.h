#pragma once
// The tasks that an NPC offers or takes back.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `npcLocation` is the map code of the NPC, from which the auto-walk towards it
// starts. An acceptable task is listed by the task panel only while `status` is 2.
#define NPC_TASK_VO_FIELDS(F)           \
    F(Int, Id, "id")                    \
    F(Int, NpcId, "npcId")              \
    F(Text, NpcLocation, "npcLocation") \
    F(Record<TaskVO>, Task, "task")     \
    F(Int, Operation, "operation")      \
    F(Int, Status, "status")

class NPCTaskVO : public JsonObject {
    JSON_RECORD(NPCTaskVO, JsonObject, NPC_TASK_VO_FIELDS)
};

#define NPC_TASKS_VO_FIELDS(F)                                \
    F(Records<NPCTaskVO>, AcceptableTasks, "acceptableTasks") \
    F(Records<NPCTaskVO>, HandinTasks, "handinTasks")

class NPCTasksVO : public JsonObject {
    JSON_RECORD(NPCTasksVO, JsonObject, NPC_TASKS_VO_FIELDS)
};
