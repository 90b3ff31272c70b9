#pragma once
// The root of a battle report. Records of other families keep one and read none of
// its fields; the battle playback reads it, and its fields join it there.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

class BattleReportVO : public JsonObject {
    JSON_RECORD(BattleReportVO, JsonObject, JSON_NO_FIELDS)
};
