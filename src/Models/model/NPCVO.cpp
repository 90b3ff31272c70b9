/*
 * Builds the NPC record from its field list.
 */
#include "Models/model/NPCVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/Country.h"
#include "Models/model/DialogLineVO.h"
#include "Models/model/NPCTaskVO.h"

JSON_RECORD_DEFINE(NPCVO, NPC_VO_FIELDS)
