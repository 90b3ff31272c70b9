#pragma once
// The result of enchanting an equipment piece: the piece, the bag changes, the
// wearer's additions (may be absent) and the player's token and gold after it,
// both amounts kept in 64 bits like every other amount of the player.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define EQUIPMENT_ENCHANT_RESULT_VO_FIELDS(F)           \
    F(Record<ActorEquipmentVO>, Equipment, "equipment") \
    F(Record<PackArticleChangesVO>, Changes, "changes") \
    F(Record<FigureAddition>, Addition, "addition")     \
    F(Int64, Token, "token")                            \
    F(Int64, Gold, "gold")                              \
    F(Int, Position, "position")

class EquipmentEnchantResultVO : public JsonObject {
    JSON_RECORD(EquipmentEnchantResultVO, JsonObject, EQUIPMENT_ENCHANT_RESULT_VO_FIELDS)
};
