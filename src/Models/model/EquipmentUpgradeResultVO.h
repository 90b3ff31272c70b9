#pragma once
// The result of upgrading an equipment piece: the piece after it, the bag changes
// it caused, the wearer's attribute additions (may be absent) and the player's
// money after it. Enhancing gives the same four (EquipmentEnhancementResultVO).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define EQUIPMENT_GROWTH_RESULT_FIELDS(F)               \
    F(Record<ActorEquipmentVO>, Equipment, "equipment") \
    F(Record<PackArticleChangesVO>, Changes, "changes") \
    F(Record<FigureAddition>, Addition, "addition")     \
    F(Int64, Money, "money")

class EquipmentUpgradeResultVO : public JsonObject {
    JSON_RECORD(EquipmentUpgradeResultVO, JsonObject, EQUIPMENT_GROWTH_RESULT_FIELDS)
};
