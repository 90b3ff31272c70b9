#pragma once
// What one battle action did to one fighter (the taker): the values of the effect,
// a fighter it brought onto the field, and the changes of the taker's buffs. What
// the value type codes and the buff-change entries mean is the battle scene's.
//
// Arrays and dictionaries of the battle report are absent (none) unless the reply
// holds an array (an object for `buffChanges`) under their key: a missing or null
// member gives none, not an empty container. `takerZQId` is never read; the battle
// roster fills it with the taker's playback id.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// One value of an effect.
#define FIGHT_EFFECT_DATA_VO_FIELDS(F) \
    F(Int, Type, "type")               \
    F(Int, Value, "value")

class FightEffectDataVO : public JsonObject {
    JSON_RECORD(FightEffectDataVO, JsonObject, FIGHT_EFFECT_DATA_VO_FIELDS)
};

// `buffChanges`: plain values by member name as texts (reals "%lf", integers
// "%lld"); other kinds are left out.
#define FIGHT_EFFECT_VO_FIELDS(F)                                   \
    F(Int, TakerType, "takerType")                                  \
    F(Int, TakerId, "takerId")                                      \
    F(RecordsWhenPresent<FightEffectDataVO>, Data, "data")          \
    F(Record<FightRoleStatusVO>, Summon, "summon")                  \
    F(WhenPresent<field::TextMap>, BuffChanges, "buffChanges")      \
    F(IntNotRead, TakerZQId, "takerZQId")

class FightEffectVO : public JsonObject {
    JSON_RECORD(FightEffectVO, JsonObject, FIGHT_EFFECT_VO_FIELDS)
};
