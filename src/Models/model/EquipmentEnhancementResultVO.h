#pragma once
// The result of enhancing an equipment piece, with the fields of an upgrade result.

#include "Models/JsonRecord.h"
#include "Models/model/EquipmentUpgradeResultVO.h"
#include "Models/model/ModelForward.h"

class EquipmentEnhancementResultVO : public JsonObject {
    JSON_RECORD(EquipmentEnhancementResultVO, JsonObject, EQUIPMENT_GROWTH_RESULT_FIELDS)
};
