#include "Models/model/ActorTreasureMapVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorAcquisitionVO.h"

JSON_RECORD_DEFINE(ActorTreasureMapVO, ACTOR_TREASURE_MAP_VO_FIELDS)
JSON_RECORD_DEFINE(TreasureHuntResultVO, TREASURE_HUNT_RESULT_VO_FIELDS)
