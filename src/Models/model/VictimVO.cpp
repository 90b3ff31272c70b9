/*
 * Defines the two sacrifice records and writes the chosen sacrifices back to JSON, with the id
 * texts turned into integers.
 */
#include "Models/model/VictimVO.h"

#include "Models/JsonRecordDefine.h"
#include "engine/base/Values.h"

JSON_RECORD_DEFINE(Victim, VICTIM_FIELDS)
JSON_RECORD_DEFINE(VictimVO, VICTIM_VO_FIELDS)

Json::Value VictimVO::proxyForJson() {
    Json::Value object;
    object["victimType"] = getVictimType();
    // A default Json::Value is null and becomes an array at the first append.
    Json::Value ids;
    for (engine::String* id : engine::each<engine::String>(getVictimIds())) ids.append(id->intValue());
    object["victimIds"] = ids;
    return object;
}
