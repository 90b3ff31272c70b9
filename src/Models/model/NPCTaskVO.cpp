/*
 * Builds the NPC task records from their field lists.
 */
#include "Models/model/NPCTaskVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/TaskVO.h"

JSON_RECORD_DEFINE(NPCTaskVO, NPC_TASK_VO_FIELDS)
JSON_RECORD_DEFINE(NPCTasksVO, NPC_TASKS_VO_FIELDS)
