#pragma once
// Anything that fights: the player's character, mercenaries, other players seen in
// detail, monsters. Their records extend this one.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// "mountedEquipments" is keyed by mount position in decimal.
#define FIGURE_VO_FIELDS(F)                                                  \
    F(Int, Id, "id")                                                         \
    F(Int, HP, "hp")                                                         \
    F(Int, MP, "mp")                                                         \
    F(Record<FigureAddition>, Addition, "addition")                          \
    F(RecordMap<ActorEquipmentVO>, MountedEquipments, "mountedEquipments")

class FigureVO : public JsonObject {
    JSON_RECORD(FigureVO, JsonObject, FIGURE_VO_FIELDS)
};
