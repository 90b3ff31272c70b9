#pragma once
// A mercenary that a player owns: a figure with its definition, states and
// cultivation. The figure's keys are read before its own.

#include "Models/JsonRecord.h"
#include "Models/model/FigureVO.h"
#include "Models/model/ModelForward.h"

// `status`: 1 taken along, 2 stocked. A mercenary sent without "states" has no
// state list at all (none, not an empty one).
#define ACTOR_MERCENARY_VO_FIELDS(F)                        \
    F(Int, ActorId, "actorId")                              \
    F(Record<MercenaryVO>, Mercenary, "mercenary")          \
    F(Int, Exp, "exp")                                      \
    F(Int, Remain, "remain")                                \
    F(Int, Status, "status")                                \
    F(Int64, HireTime, "hireTime")                          \
    F(Int64, LastPayTime, "lastPayTime")                    \
    F(Text, DisplayImage, "displayImage")                   \
    F(RecordsWhenPresent<MercenaryState>, States, "states") \
    F(Int, Neidan, "neidan")                                \
    F(Record<ActorMercenaryCultivationVO>, Cultivation, "cultivation")

class ActorMercenaryVO : public FigureVO {
    JSON_RECORD(ActorMercenaryVO, FigureVO, ACTOR_MERCENARY_VO_FIELDS)

public:
    // The monster body of its definition; none when the definition or its body
    // was not sent.
    MonsterVO* getMonster() const;
};
