#pragma once
// Auto-play settings of the data model that no reply carries.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ROBOT_CONFIG_FIELDS(F)  \
    F(Int, MpRate, "mpRate")    \
    F(Int, HpRate, "hpRate")    \
    F(Text, MapId, "mapId")

class RobotConfig : public JsonObject {
    JSON_RECORD(RobotConfig, JsonObject, ROBOT_CONFIG_FIELDS)
};
