#include "Models/model/ArenaDashboardVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(ArenaActorAward, ARENA_ACTOR_AWARD_FIELDS)
JSON_RECORD_DEFINE(ArenaRollingMessageVO, ARENA_ROLLING_MESSAGE_VO_FIELDS)
JSON_RECORD_DEFINE(ArenaDashboardVO, ARENA_DASHBOARD_VO_FIELDS)
