#pragma once
// The result of refilling hit points and magic points. Every array holds the hit
// points (entry 0) and the magic points (entry 1) as texts: of the leading actor,
// of its mercenaries by id, and of each fight-group member's figures by the
// member's actor id (the inner key "0" being the member's own).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define HP_MP_REFILL_RESULT_VO_FIELDS(F)           \
    F(Record<ActorPackVO>, Pack, "pack")           \
    F(Texts, ActorHpMp, "actorHpMp")               \
    F(TextListMap, MercenaryHpMp, "mercenaryHpMp") \
    F(NestedTextListMap, MemberHpMP, "memberHpMP") \
    F(Bool, HpEmpty, "hpEmpty")                    \
    F(Bool, MpEmpty, "mpEmpty")

class HpMpRefillResultVO : public JsonObject {
    JSON_RECORD(HpMpRefillResultVO, JsonObject, HP_MP_REFILL_RESULT_VO_FIELDS)
};
