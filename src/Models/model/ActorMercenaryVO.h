#pragma once
// A mercenary that a player owns: a figure with its definition, states and
// cultivation. The figure's keys are read before its own.

#include "Models/JsonRecord.h"
#include "Models/model/FigureVO.h"
#include "Models/model/ModelForward.h"

// `status`: 1 taken along, 2 stocked.
#define ACTOR_MERCENARY_VO_FIELDS(F)               \
    F(Int, ActorId, "actorId")                     \
    F(Record<MercenaryVO>, Mercenary, "mercenary") \
    F(Int, Exp, "exp")                             \
    F(Int, Remain, "remain")                       \
    F(Int, Status, "status")                       \
    F(Int64, HireTime, "hireTime")                 \
    F(Int64, LastPayTime, "lastPayTime")           \
    F(Text, DisplayImage, "displayImage")          \
    F(Records<MercenaryState>, States, "states")   \
    F(Int, Neidan, "neidan")                       \
    F(Record<ActorMercenaryCultivationVO>, Cultivation, "cultivation")

class ActorMercenaryVO : public FigureVO {
    JSON_RECORD(ActorMercenaryVO, FigureVO, ACTOR_MERCENARY_VO_FIELDS)
};
