#pragma once
// The upgrade recipe of an equipment definition: its cost and material articles
// with their amounts. `nextEquipmentId`, the definition the upgrade yields, is
// filled only by the local database.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define EQUIPMENT_UPGRADE_VO_FIELDS(F)                \
    F(Int, MoneyCost, "moneyCost")                    \
    F(Records<AcquisitionVO>, Materials, "materials") \
    F(IntNotRead, NextEquipmentId, "nextEquipmentId")

class EquipmentUpgradeVO : public JsonObject {
    JSON_RECORD(EquipmentUpgradeVO, JsonObject, EQUIPMENT_UPGRADE_VO_FIELDS)
};
