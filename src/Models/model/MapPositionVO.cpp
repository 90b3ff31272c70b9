/*
 * Builds the position and best-clear records from their field lists, and gives a position a
 * shallow copy that shares its nested records.
 */
#include "Models/model/MapPositionVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "engine/base/Log.h"

JSON_RECORD_DEFINE(MapPositionVO, MAP_POSITION_VO_FIELDS)
JSON_RECORD_DEFINE(ZBYMinActorRecord, ZBY_MIN_ACTOR_RECORD_FIELDS)

engine::Object* MapPositionVO::copyWithZone(engine::Zone* zone) {
    ENGINE_ASSERT(zone == nullptr, "MapPositionVO should not be inherited.");
    // The caller owns this new object and must release it.
    MapPositionVO* copy = new MapPositionVO();
    JSON_RECORD_COPY_FIELDS(MAP_POSITION_VO_FIELDS, copy);
    return copy;
}
